/*
 * Copies the reason kept by LevelOutcome into the label whenever the component is enabled, so a
 * failure has to be recorded before its panel is shown.
 */
#include "level/fail_reason_label.h"

#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace vondra {

const platform::TypeInfo& FailReasonLabel::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<FailReasonLabel>("FailReasonLabel")
                                             .field("label", &FailReasonLabel::label)
                                             .build();
  return type;
}

void FailReasonLabel::onEnable() {
  if (label == nullptr) {
    engine().log().write("FailReasonLabel: label is not set; the reason is not shown");
    return;
  }
  const std::string& reason = LevelOutcome::failReason();
  // LevelFail records an empty reason when the hazard carries no FailReason.
  label->text = reason.empty() ? fallback : reason;
}

}  // namespace vondra
