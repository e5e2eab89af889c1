#pragma once
// The shop's analytics and attribution events, sent through the analytics service.
#include <string>

namespace KVShopEvents {
void event(const std::string& id, const std::string& label);      // "BuyClick", "BuySuccess", ...
void attribution(const std::string& name);                        // an attribution event by name
void revenue(const std::string& name, double revenue);            // its revenue form
void pay(int yuan, int coinCount);                                // the pay event, source 8
// The translation of the term with its "{0}" filled.
std::string filled(const std::string& term, const std::string& value);
}  // namespace KVShopEvents
