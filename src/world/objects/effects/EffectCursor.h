#pragma once
// A target cursor of an attack; will hold the effect-definition animation drawn on one target.
class EffectCursor {};
