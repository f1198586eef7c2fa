#include "game/economy/wallet.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"

namespace zd {

namespace {

std::string amount(int value) { return ":" + std::to_string(value); }

}  // namespace

void 货币::fields(FieldVisitor& v) {
  field(v, "text蓝宝石", text蓝宝石);
  field(v, "currency蓝宝石", currency蓝宝石);
  field(v, "存储币", 存储币);
  field(v, "text币", text币);
  field(v, "currncy当局的币", currncy当局的币);
  field(v, "saveSystem", saveSystem);
  field(v, "update金钱", update金钱);
}

// The first frame shows the balance the scene starts with without counting it as gained and
// without a sound.
void 货币::onFirstFrame() {
  showSapphires();
  text币 = entity().getComponent<Text>();
  update金钱 = entity().name == kSavingName;
  if (存储币 != Currency) {
    if (text币) text币->text = amount(Currency);
    存储币 = Currency;
    save();
  }
  if (currency蓝宝石 != Currency蓝宝石) {
    showSapphires();
    currency蓝宝石 = Currency蓝宝石;
    save();
  }
}

// A frame in which both amounts changed plays the sound twice and saves twice.
void 货币::onFrame() {
  const int gained = Currency - 存储币;
  if (gained != 0) {
    currncy当局的币 += gained;
    if (text币) text币->text = amount(Currency);
    存储币 = Currency;
    playSound();
    save();
  }
  if (currency蓝宝石 != Currency蓝宝石) {
    showSapphires();
    currency蓝宝石 = Currency蓝宝石;
    playSound();
    save();
  }
}

void 货币::showSapphires() {
  if (text蓝宝石) text蓝宝石->text = amount(Currency蓝宝石);
}

void 货币::save() {
  if (update金钱 && saveSystem) saveSystem->SaveSystemMoney();
}

void 货币::playSound() {
  if (auto* source = entity().getComponent<AudioSource>()) source->play();
}

}  // namespace zd
