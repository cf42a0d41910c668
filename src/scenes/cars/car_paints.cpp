#include "scenes/cars/car_paints.h"

namespace vondra::scenes {

using platform::Color;

// ---- Content a designer may change ----

const std::vector<Color>& bodyPaints() {
  static const std::vector<Color> paints{
      {0.85f, 0.1f, 0.1f, 1.0f},    // red
      {0.95f, 0.45f, 0.05f, 1.0f},  // orange
      {0.98f, 0.8f, 0.1f, 1.0f},    // yellow
      {0.2f, 0.65f, 0.25f, 1.0f},   // green
      {0.1f, 0.6f, 0.7f, 1.0f},     // teal
      {0.12f, 0.3f, 0.8f, 1.0f},    // blue
      {0.45f, 0.15f, 0.6f, 1.0f},   // purple
      {0.92f, 0.4f, 0.65f, 1.0f},   // pink
      {0.95f, 0.95f, 0.93f, 1.0f},  // white
      {0.55f, 0.57f, 0.6f, 1.0f},   // silver
      {0.1f, 0.1f, 0.12f, 1.0f},    // black
  };
  return paints;
}

const std::vector<Color>& mirrorPaints() {
  static const std::vector<Color> paints{
      {0.08f, 0.08f, 0.09f, 1.0f},  // black
      {0.78f, 0.8f, 0.84f, 1.0f},   // chrome
      {0.85f, 0.1f, 0.1f, 1.0f},    // red
      {0.98f, 0.8f, 0.1f, 1.0f},    // yellow
      {0.2f, 0.65f, 0.25f, 1.0f},   // green
      {0.12f, 0.3f, 0.8f, 1.0f},    // blue
      {0.95f, 0.45f, 0.05f, 1.0f},  // orange
      {0.95f, 0.95f, 0.93f, 1.0f},  // white
  };
  return paints;
}

Color defaultMirrorPaint() {
  return mirrorPaints().front();
}

}  // namespace vondra::scenes
