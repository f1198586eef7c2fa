#pragma once
// enemy目的地检测: a box sensor on a child of a monster that the hallucination smoke attaches.
// Every `timesdetection` seconds of reports it looks at the collider reported and sends the
// monster after an object of tag `tagname`, keeping a lock (`pos`) when tracking. Hook:
// onTriggerStay (the timer advances once per collider reported, so it runs faster with several
// colliders inside).

#include <string>

#include "engine/core/component.h"

namespace zd {

class EnemyAI;

class enemy目的地检测 : public Component {
 public:
  Ref<EnemyAI> enemyAI;          // the navigation it steers
  std::string tagname = "enemy";  // the tag it looks for
  float timesdetection = 1.0f;   // seconds between detections
  float times = 0.0f;            // seconds accumulated towards the next detection
  bool track = false;            // a found object also becomes the monster's attack target
  Ref<Entity> pos;               // the object locked on; a destroyed one counts as unset

  void fields(FieldVisitor& v) override;
  void onTriggerStay(Collider& other) override;

  // Configures the detector: the navigation, the tag, the edge of its cubic box, the interval
  // in seconds and the tracking flag.
  void Enemy目标检测(EnemyAI* enemyAIa, const std::string& taga, float boxsize, float timesd, bool istrack);
};

}  // namespace zd
