/*
 * Passes the call to the host service, which is looked up on each call.
 */
#include "shop/online/HXNativeBridge.h"

#include "platform/services/services.h"

std::string HXNativeBridge::call(const std::string& function, const std::string& parameter) {
    auto& host = engine().services().host;
    return host ? host->query(function, parameter) : std::string();
}
