#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// The unit vector along v, or zero for a zero-length v (never NaN).
glm::vec2 DirectionOrZero(glm::vec2 v);
// The same over all four components.
glm::vec4 DirectionOrZero(glm::vec4 v);

// A velocity of the given speed from one point towards another; zero when the
// two points coincide. z and w are 0.
glm::vec4 VelocityTowards(glm::vec2 from, glm::vec2 to, float speed);

// A shot sprite's rotation in degrees for a unit direction n (its up, +y, along
// the shot): right -90, up 0, left 90, down -180; 0 for no direction.
float ShotRotation(glm::vec4 n);
