/*
 * Holds the one shared set of rules and picks a response by testing category bits against its
 * masks.
 */
#include "core/CollisionRules.h"

CollisionRules& Collisions() {
  static CollisionRules rules;
  return rules;
}

BoxResponse CollisionRules::BoxResponseOf(CollisionBits first, bool firstMoves, CollisionBits second,
                                          bool secondMoves) const {
  // Shots come before mobility, so a shot that also reports touches still stops here.
  if ((first & shots) && (second & stopsShots)) return BoxResponse::kStopFirst;
  if ((second & shots) && (first & stopsShots)) return BoxResponse::kStopSecond;
  if (firstMoves) return (first & reportsTouches) ? BoxResponse::kReportTouch : BoxResponse::kNone;
  if (secondMoves && !(second & neverPushed)) return BoxResponse::kPushSecond;
  return BoxResponse::kNone;
}

bool CollisionRules::ShotMeetsTarget(CollisionBits first, CollisionBits second) const {
  // Compared as bools, so two shots with different bits still count as two.
  return ((first & shots) != 0) != ((second & shots) != 0);
}
