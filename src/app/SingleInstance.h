#pragma once
// Keeps one running instance per user. The first process listens on a local server
// of the user's own name (a socket in the runtime directory, a named pipe on Windows);
// a later one connects, asks it to bring its window back and ends. A lock file
// serialises the check-and-listen, so two starts at the same moment leave exactly one
// listener.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "app/InstancePlatform.h"

namespace vz {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one that runs; false when a running instance was
    // found and asked to show its window. When no check is possible (the lock cannot
    // be taken, or another user's socket holds the name) the process runs.
    bool claim();

    bool isListening() const { return server_.isListening(); }

signals:
    void raiseRequested();

private:
    bool askRunningInstance(int timeoutMs) const;
    void acceptConnections();

    InstanceAddress address_;
    QLocalServer server_;
};

}  // namespace vz
