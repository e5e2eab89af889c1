// The desktop backend grows here.
namespace platform::sdl { int backendRevision() { return 1; } }
