#pragma once
// ChestCountdown: what the save store needs of a scene's treasure chest, its countdown. The
// chest component (TreasureChest, game/rewards) derives from it and lists `treasuretims` among
// its own fields; the store loads the field at its creation and writes it at a pause in the lobby.
// Keeping this here lets the store refer to the chest without depending on the rewards folder.

#include "engine/core/component.h"
#include "game/persistence/treasuretims.h"

namespace zd {

class ChestCountdown : public Component {
 public:
  Treasuretims treasuretims;
};

}  // namespace zd
