#pragma once

#include "common/PresenceConnection.h"
#include "common/TaskManager.h"

#include <string>
#include <vector>

// A connected match-server connection installed as the one the screens use, sending nowhere; the commands it
// holds can be read back by name.
class MatchConnection {
public:
    explicit MatchConnection(const char* playerId)
    {
        connection = new CHttpConnect(&tasks);
        connection->setSender([](const char*) {});
        connection->setPlayerId(playerId);
        connection->connect("http://match.invalid/");
        connection->markConnected();
        previous = setPresenceConnection(connection);
    }
    ~MatchConnection() { setPresenceConnection(previous); }
    MatchConnection(const MatchConnection&) = delete;
    MatchConnection& operator=(const MatchConnection&) = delete;

    // The parameters of every request of that name, the one out first.
    std::vector<std::string> queued(const char* name) const
    {
        std::vector<std::string> found;
        if (const CHttpConnect::Request* current = connection->currentRequest(); current && current->name == name)
            found.push_back(current->parameters);
        for (const CHttpConnect::Request& request : connection->queue())
            if (request.name == name && &request != connection->currentRequest())
                found.push_back(request.parameters);
        return found;
    }

    CTaskManager tasks;
    CHttpConnect* connection = nullptr;

private:
    CHttpConnect* previous = nullptr;
};
