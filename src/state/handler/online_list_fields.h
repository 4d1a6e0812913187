// Online play: the fields of the friends, players, messages and history lists.
// Included inside the Zimo_Handler class body; no include guard on purpose.
