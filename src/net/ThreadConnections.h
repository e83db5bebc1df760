#pragma once

#include <curl/curl.h>

namespace lz {

// The calling thread's idle connections and name lookups, kept for the next transfer of
// the same thread to the same server. libcurl cannot hand connections between threads
// whose transfers run at once, so every thread has a pool of its own; it closes its
// connections when the thread ends. Cookies are not in it: they stay with each request.
// Null when libcurl cannot make one (the transfer then connects afresh).
CURLSH* ThisThreadConnections();

}  // namespace lz
