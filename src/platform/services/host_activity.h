#pragma once
// The host application around the game (an activity on phones). The game calls host
// methods by name with text arguments; the host answers later by name, as a by-name
// message (Engine::sendMessage) to a named scene object, always on the main thread.
// Which object receives an answer is routed by the game, since only it knows its objects.
#include <string>
#include <vector>

namespace platform {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual bool available() const = 0;
    // An unknown method is logged and answered with nothing.
    virtual void call(const std::string& method, const std::vector<std::string>& args = {}) = 0;
    // Whether the host takes calls of this method; a host that is not there takes none.
    virtual bool offers(const std::string& method) const { (void)method; return available(); }
    // A blocking call that answers with text at once; empty where the host has nothing.
    virtual std::string query(const std::string& function, const std::string& arg) = 0;

    // Answers named `answer` go to the object named `objectName` (last route wins).
    virtual void route(const std::string& answer, const std::string& objectName) = 0;
};

}  // namespace platform
