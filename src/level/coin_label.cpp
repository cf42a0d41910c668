/*
 * Copies the stored score into a text label on every update, so whatever changes the score need
 * not notify it.
 */
#include "level/coin_label.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"

namespace vondra {

const platform::TypeInfo& CoinLabel::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<CoinLabel>("CoinLabel").field("label", &CoinLabel::label).build();
  return type;
}

void CoinLabel::onUpdate() {
  // An unset label is passed over without logging.
  if (label == nullptr) return;
  label->text = std::to_string(engine().settings().getInt(std::string(keys::Score), 0));
}

}  // namespace vondra
