#pragma once
// Loopback ports below the ephemeral range (32768 up on Linux), since the server table's port
// is a signed 16-bit number.
namespace tsupport {

// Binds a new TCP socket to a free 127.0.0.1 port below 32768 and returns it (the port in
// port); throws std::runtime_error when none is free.
int bindLowPort(int& port);
// A port below 32768 that this process bound and closed again: nothing listens there.
int closedLowPort();
// Binds a new TCP socket to 127.0.0.1 at port, listening on nothing, so a connect there is
// refused while it is held; the socket, or -1 when the port is taken.
int holdPort(int port);

}  // namespace tsupport
