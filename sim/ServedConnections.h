#pragma once

namespace lz::sim {

// Ends the reading side of every connection this process accepted on the loopback port
// given, so that a connection kept alive and idle ends now instead of after its keep-alive
// wait: the server sees the end of the stream and closes it. A reply being written still
// goes out whole.
void EndReadingOfServedConnections(int port);

}  // namespace lz::sim
