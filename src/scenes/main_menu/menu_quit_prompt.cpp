/*
 * Builds the quit question as a hidden full-screen panel on the overlay and connects it to the
 * code that answers it. "Yes" goes straight to the UI manager, while "No" goes to a QuitPrompt
 * component that knows both this panel and the main one.
 */
#include "menu/quit_prompt.h"
#include "menu/ui_manager.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

void buildQuitPrompt(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  // Over the panels and their messages, under the hold-to-start screen.
  GameObject& panel = menuPanel(scene, parts.overlay, "QuitPrompt", Color{0.0f, 0.0f, 0.0f, 0.6f});
  block(scene, panel, "Card", {640.0f, 360.0f}, {520.0f, 260.0f},
        Color{0.09f, 0.12f, 0.18f, 0.97f});
  label(scene, panel, "Question", {640.0f, 300.0f}, {480.0f, 70.0f}, "Quit Vondra?", 40.0f,
        Color{1.0f, 1.0f, 1.0f, 1.0f});
  GameObject& yes = faceButton(scene, panel, "Yes", {530.0f, 410.0f}, {180.0f, 70.0f}, "Yes",
                               buttonFace(Color{0.75f, 0.25f, 0.2f, 1.0f}));
  // The operation is given by name, so this string has to change along with the manager's
  // operation.
  bindButton(yes, parts.manager, "Exit");
  GameObject& no = faceButton(scene, panel, "No", {750.0f, 410.0f}, {180.0f, 70.0f}, "No",
                              buttonFace(Color{0.2f, 0.6f, 0.3f, 1.0f}));
  panel.setActive(false);

  // The component sits on the overlay rather than on the panel, which has just been switched off.
  auto& prompt = parts.overlay.addComponent<QuitPrompt>();
  prompt.panel = &panel;
  // Read at build time, so the manager's MainmenuSelection has to be set before this function is
  // called.
  prompt.mainPanel = parts.manager.MainmenuSelection;
  bindButton(no, prompt, "No");
}

}  // namespace vondra::scenes
