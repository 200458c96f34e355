// Anchors the test support library; shared fixtures live beside it.
