// Runs before emscripten's loader in the node runner (tapquest.js). The loader reads the .wasm with
// the global fetch when there is one, and node 18+ has one that takes no file path: hidden under
// node, the loader reads the file from disk instead. A browser never runs this branch.
if (typeof process === 'object' && process.versions && process.versions.node && typeof globalThis.fetch === 'function') {
  delete globalThis.fetch;
}
