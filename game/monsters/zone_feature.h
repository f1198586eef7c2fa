#pragma once
// Feature区域: on the spawn director's object; knows which zone the scene is (its zone record,
// content/zones.json) and gives each new monster the targets of that zone. A scene that is no
// zone fails to load. Hook: onCreate; "AddAttribute" is callable by name with the monster.

#include "engine/core/component.h"

namespace zd {

class Feature区域 : public Component {
 public:
  Ref<Entity> pos_A;  // in zone A, where new monsters walk to; may be empty
  bool A区 = false;
  bool B区 = false;
  bool C区 = false;

  void fields(FieldVisitor& v) override {
    field(v, "pos_A", pos_A);
    field(v, "A区", A区);
    field(v, "B区", B区);
    field(v, "C区", C区);
  }
  void checkContent(ContentCheck& check) const override;
  void onCreate() override;
  // Zone A: the dissolve, then pos_A as destination (or "enemy" as a target), then the player's
  // buildings and side. Zones B and C: the buildings, the player's side and other monsters.
  // Zones whose monsters keep their template's targets (S区, 无尽模式) set no flag.
  void AddAttribute(Entity* monster);
};

}  // namespace zd
