#pragma once
// A character's follower; will hold the follower's position, images and motion.
class CharFollower {};
