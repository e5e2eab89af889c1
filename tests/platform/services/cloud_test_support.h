#pragma once
// Blocking helpers over the cloud store's completions, for tests.
#include "platform/services/cloud_store.h"

#include <future>

struct Found {
    platform::CloudResult result;
    std::vector<platform::CloudRecord> records;
};
struct Saved {
    platform::CloudResult result;
    platform::CloudRecord record;
};
struct UserAnswer {
    platform::CloudResult result;
    platform::CloudUser user;
};

inline Found findNow(platform::CloudStore& s, const std::string& cls, const std::string& field, platform::CloudValue v) {
    std::promise<Found> p;
    s.find(cls, field, v, [&](const platform::CloudResult& r, std::vector<platform::CloudRecord> recs) {
        p.set_value({r, std::move(recs)});
    });
    return p.get_future().get();
}

inline Saved saveNow(platform::CloudStore& s, const platform::CloudRecord& rec) {
    std::promise<Saved> p;
    s.save(rec, [&](const platform::CloudResult& r, platform::CloudRecord out) { p.set_value({r, std::move(out)}); });
    return p.get_future().get();
}

inline UserAnswer signUpNow(platform::CloudStore& s, const std::string& name, const std::string& password) {
    std::promise<UserAnswer> p;
    s.signUp(name, password, name + "@example.com",
             [&](const platform::CloudResult& r, platform::CloudUser u) { p.set_value({r, std::move(u)}); });
    return p.get_future().get();
}

inline UserAnswer logInNow(platform::CloudStore& s, const std::string& name, const std::string& password) {
    std::promise<UserAnswer> p;
    s.logIn(name, password, [&](const platform::CloudResult& r, platform::CloudUser u) { p.set_value({r, std::move(u)}); });
    return p.get_future().get();
}

// A small "gameData" record of that user: the save "00ff" and 12 gems.
inline platform::CloudRecord gameData(const std::string& user) {
    platform::CloudRecord r("gameData");
    r.set("userName", user);
    r.set("GDEData", "00ff");
    r.set("gem", 12);
    return r;
}
