/*
 * Listens for changes of the chosen ball from the first frame on, and swaps the model under this
 * node; a null item or one without a template leaves the present model in place.
 */
#include "gameplay/ball/ball_skin_manager.h"

#include "data/catalogue/item_datas.h"

namespace nutmeg::gameplay {

void BallSkinManager::OnBallChanged(const data::BallPtr& current,
                                    const std::vector<data::BallPtr>& /*list*/) {
  if (!current || !current->gameObject) return;
  if (currentBall && currentBall->name == current->gameObject.Name()) return;
  if (currentBall) currentBall->Destroy();
  currentBall = current->gameObject.Instantiate(node);
}

void BallSkinManager::OnFirstFrame() {
  data::BallDatas::OnChanged.Add(*this, &BallSkinManager::OnBallChanged);
}

}  // namespace nutmeg::gameplay
