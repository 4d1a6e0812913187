// Online play: the fields of the world requests (create, join, reload, select country, repair)
// and of the world lists.
// Included inside the Zimo_Handler class body; no include guard on purpose.
