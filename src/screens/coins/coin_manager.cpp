/*
 * Changes the coin balance in the profile and lets the counter run from the old value to the new
 * one, with particles for a credit. The balance itself is not stored here but read from the
 * profile each time.
 */
#include "screens/coins/coin_manager.h"

#include "data/records/counting.h"
#include "data/store/data_manager.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;

constexpr float countSecondsWithoutParticles = 0.5f;

}  // namespace

void CoinManager::OnCreate() {
  instance = this;
  DataManager::OnLoaded.Add(*this, [this] {
    if (number) number->DOAnimation(0, TotalCoin(), 0);
  });
}

int CoinManager::TotalCoin() {
  const auto user = DataManager::UserData();
  return user ? user->TotalCoin() : 0;
}

void CoinManager::SetTotalCoin(int value) {
  if (const auto user = DataManager::UserData()) user->SetTotalCoin(value);
}

void CoinManager::Add(int numb, const Node* fromTrans, Node* toTrans) {
  const int before = TotalCoin();
  // Added in 64 bits, because near the top of the range an int sum would overflow: 2147483000 +
  // 1000 is held at 2147483647.
  SetTotalCoin(data::ClampToInt(std::int64_t{before} + numb));
  if (!Number()) return;

  float seconds = 0;
  if (numb > 0) {
    gameplay::ParticleLockAt* particles = Particle();
    if (particles && fromTrans) {
      particles->Emit(data::ClampToInt(std::int64_t{numb} + 1), fromTrans,
                      toTrans ? toTrans : instance->defaultTarget.Get());
    }
    // The count takes half a particle's lifetime, so 2 seconds of flight give 1 second of
    // counting. A debit keeps 0.
    seconds = particles ? particles->StartLifetime() / 2 : countSecondsWithoutParticles;
  }
  // Reads the balance again, so the counter ends on what the profile really holds.
  Number()->DOAnimation(before, TotalCoin(), seconds);
}

}  // namespace nutmeg::screens
