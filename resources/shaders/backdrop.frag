#include "sprite.frag"
