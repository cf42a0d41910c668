#pragma once

#include "level/track_coin.h"

namespace vondra {

// A coin on the track: the car's "bus" collider touching it pays 5 coins, once, with the
// fireworks and this object's sound; the model goes at once, the object a second later.
class CoinCollect : public TrackCoin {
  VONDRA_COMPONENT(CoinCollect)
 public:
  platform::GameObject* Coin = nullptr;  // the visible model
  platform::GameObject* FireWorks = nullptr;

  void onStart() override;
  void onTriggerEnter(platform::Collider& other) override;

  // Timed sequence.
  platform::Sequence SoundWait();

 private:
  bool a = false;  // the coin can still be collected
};

}  // namespace vondra
