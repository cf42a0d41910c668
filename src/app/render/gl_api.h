#pragma once

// The OpenGL 3.3 core entry points, straight from the system's libGL (its dispatcher exports
// them all, so no loader is needed).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
