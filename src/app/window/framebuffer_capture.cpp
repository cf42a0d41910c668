/*
 * Reads the window's back buffer through OpenGL into a Picture; a width or height of zero or less
 * gives an empty one.
 */
#include "app/window/framebuffer_capture.h"

#ifndef GL_GLEXT_PROTOTYPES
// Has to come before the GL headers, which declare glBindFramebuffer as a function only when it is
// set.
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

namespace vondra::app {

Picture captureBackBuffer(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);  // the window's own, whatever the renderer bound
  glReadBuffer(GL_BACK);
  // Rows must follow each other without padding, as the buffer's size assumes; an alignment of 8
  // would pad odd widths.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return pictureFromBottomUpRgba(width, height, rgba);
}

}  // namespace vondra::app
