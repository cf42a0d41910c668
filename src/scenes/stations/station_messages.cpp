// The messages that send the driver on to the next station, and the fuel gauge, on the
// interface; each hidden until the car's tasks show it.

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/stations/service_stations.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;

namespace {
GameObject& message(platform::Scene& scene, GameObject& ui, const std::string& name,
                    const std::string& text) {
  // Along the foot between the steering buttons and the pedals, under the fuel gauge: clear of
  // the car and of the guidance arrow over it, and of every other note.
  platform::Image& plate =
      block(scene, ui, name, {627.0f, 676.0f}, {550.0f, 52.0f}, Color{0.0f, 0.0f, 0.0f, 0.6f});
  label(scene, plate.gameObject(), "Text", {275.0f, 26.0f}, {530.0f, 44.0f}, text, 28.0f,
        Color{1.0f, 0.95f, 0.4f, 1.0f});
  plate.gameObject().setActive(false);
  return plate.gameObject();
}
}  // namespace

void buildMessages(platform::Scene& scene, GameObject& ui, ServiceStations& out) {
  out.goWash = &message(scene, ui, "GoWash", "Muddy! Drive into the wash bay.");
  out.goPark = &message(scene, ui, "GoPark", "All done: park in the green bay.");
  out.goGas = &message(scene, ui, "GoGas", "Clean! Now fill up at the fuel pump.");
  out.goTire = &message(scene, ui, "GoTire", "Now change the tires at the tire shop.");

  // Grows from the left while the car stands at the pump; empty at first, so the full-gauge
  // release does not undo the wash bay's hold on the car.
  platform::Image& gauge = block(scene, ui, "FuelGauge", {640.0f, 610.0f}, {360.0f, 28.0f},
                                 Color{1.0f, 0.8f, 0.1f, 1.0f});
  gauge.fillMethod = platform::Image::FillMethod::Horizontal;
  gauge.setFillAmount(0.0f);
  // Its name beside it and a frame round it, outside the bar, so the player reads an empty
  // gauge as a gauge; shown and hidden with it.
  GameObject& name = block(scene, gauge.gameObject(), "Name", {-50.0f, 14.0f}, {90.0f, 34.0f},
                           Color{0.0f, 0.0f, 0.0f, 0.6f})
                         .gameObject();
  label(scene, name, "Text", {45.0f, 17.0f}, {84.0f, 32.0f}, "FUEL", 24.0f,
        Color{1.0f, 0.8f, 0.1f, 1.0f});
  const Color frame{1.0f, 1.0f, 1.0f, 0.85f};
  block(scene, gauge.gameObject(), "FrameTop", {180.0f, -3.0f}, {366.0f, 3.0f}, frame);
  block(scene, gauge.gameObject(), "FrameBottom", {180.0f, 31.0f}, {366.0f, 3.0f}, frame);
  block(scene, gauge.gameObject(), "FrameLeft", {-2.0f, 14.0f}, {3.0f, 34.0f}, frame);
  block(scene, gauge.gameObject(), "FrameRight", {362.0f, 14.0f}, {3.0f, 34.0f}, frame);
  gauge.gameObject().setActive(false);
  out.fuelGauge = &gauge;
}

}  // namespace vondra::scenes::stations
