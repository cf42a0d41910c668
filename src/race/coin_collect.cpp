/*
 * Pays for a coin on the first qualifying touch and then retires it in two stages. onTriggerEnter
 * does the paying, the effects and the hiding of the model at once, then starts SoundWait, which
 * removes the rest after kEffectSeconds. The flag a links the steps: onStart arms it and the first
 * touch clears it.
 */
#include "race/coin_collect.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::Sequence;

namespace {
constexpr int kCoinValue = 5;
constexpr float kEffectSeconds = 1.0f;
}  // namespace

const platform::TypeInfo& CoinCollect::staticType() {
  using C = CoinCollect;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("CoinCollect")
                                             .field("Coin", &C::Coin)
                                             .field("FireWorks", &C::FireWorks)
                                             .scalar("a", &C::a)
                                             .build();
  return type;
}

void CoinCollect::onStart() {
  a = true;
}

void CoinCollect::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "bus" || !a) return;
  addScore(engine().settings(), kCoinValue);
  platform::showOrLog(*this, FireWorks, true, "FireWorks");
  if (auto* sound = getComponent<platform::AudioSource>())
    sound->play();
  else
    platform::logStep(
        *this, "no AudioSource on " + gameObject().name + "; the pickup sound is not played");
  platform::showOrLog(*this, Coin, false, "Coin");
  // More enter events can arrive while the object waits out its last second; with the flag cleared
  // they return at the first check, so the 5 is not added again.
  a = false;
  markTaken();
  startSequence(SoundWait());
}

Sequence CoinCollect::SoundWait() {
  co_await platform::wait(kEffectSeconds);
  // Hiding this object ends the sequence at its next wait; the step after still runs.
  gameObject().setActive(false);
  platform::showOrLog(*this, FireWorks, false, "FireWorks");
}

}  // namespace vondra
