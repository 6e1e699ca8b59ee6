// A page's worth of objects, one of every plain type (texts, shapes, pictures, buttons, a hot
// spot, a matrix), laid out on a page of 480 x 320: for the sample project and for the tests that
// compare the player's window with the page composed off screen.
#pragma once
#include <vector>

#include "support/object_record_writer.h"

std::vector<TestObject> PlainObjectsSample();
