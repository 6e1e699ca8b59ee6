// Inside platform/ only: the toolkit's keys as the virtual keys of input messages.
#pragma once

// 0 for a key that has no virtual key here.
int VirtualKeyOfQtKey(int qtKey);
int QtKeyOfVirtualKey(int virtualKey);
// The numeric keypad's keys (digits, operators, the point, Enter); 0 for the others.
int VirtualKeyOfQtKeypadKey(int qtKey);
