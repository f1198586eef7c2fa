#include "game/economy/wallet.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"

namespace zd {

namespace {

std::string amount(int value) { return ":" + std::to_string(value); }

}  // namespace

void 货币::fields(FieldVisitor& v) { field(v, "text蓝宝石", text蓝宝石); }

// The first frame shows the balance the scene starts with without counting it as gained and
// without a sound.
void 货币::onFirstFrame() {
  showSapphires();
  shown->text币 = entity().getComponent<Text>();
  if (shown->存储币 != Currency) {
    if (shown->text币) shown->text币->text = amount(Currency);
    shown->存储币 = Currency;
  }
  if (shown->currency蓝宝石 != Currency蓝宝石) {
    showSapphires();
    shown->currency蓝宝石 = Currency蓝宝石;
  }
}

// A frame in which both amounts changed plays the sound twice.
void 货币::onFrame() {
  const int gained = Currency - shown->存储币;
  if (gained != 0) {
    shown->currncy当局的币 += gained;
    if (shown->text币) shown->text币->text = amount(Currency);
    shown->存储币 = Currency;
    playSound();
  }
  if (shown->currency蓝宝石 != Currency蓝宝石) {
    showSapphires();
    shown->currency蓝宝石 = Currency蓝宝石;
    playSound();
  }
}

void 货币::showSapphires() {
  if (text蓝宝石) text蓝宝石->text = amount(Currency蓝宝石);
}

void 货币::playSound() {
  if (auto* source = entity().getComponent<AudioSource>()) source->play();
}

}  // namespace zd
