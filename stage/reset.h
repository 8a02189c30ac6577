#pragma once
// Puts the engine's global state back to how a fresh process finds it, for
// test fixtures (call it in SetUp and TearDown):
// - frame driver: the running scene released, every update and action stopped,
//   the end-of-frame release drained, frame count 0, view closed, default
//   design resolution, frame interval, backends, no application, no recorded
//   URLs or graphics attributes, loop running and not ended;
// - input: every listener dropped (existing handles become inert), no touch down;
// - files: no resource root, no writable folder, default search paths, empty cache;
// - settings: empty and not loaded (the file on disk is untouched);
// - audio: a fresh recording backend;
// - wall clock: the system clock;
// - media caches: no fonts, sprite frames or textures, decode count 0.
// The log sink is left alone (LogCapture puts its own back).
// Nodes that the test itself still retains stay alive, without actions or updates.
namespace stage {

void reset_for_tests();

}  // namespace stage
