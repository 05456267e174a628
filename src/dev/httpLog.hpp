// What the developer scenes log when a request lets them down.
#pragma once

#include "lib/http.hpp"
#include "lib/kelvoEx/log.hpp"

namespace vemdrel {

/// Leaves the body out: it may hold a player's whole record.
inline void logLastHttpEvent() {
    const HttpEvent& event = http->event;
    echo("[http] last event: isError={} status={} isConnected={} bytes={}", event.isError, event.status,
         event.isConnected, event.response.size());
}

} // namespace vemdrel
