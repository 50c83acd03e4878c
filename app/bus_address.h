// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

// A D-Bus address read as libdbus 1.14 reads it (dbus-address.c, dbus-transport*.c), so that
// start-up probes exactly what libdbus would connect to, and hands it only what answered.
namespace BusAddress {

// One entry of a list: a kind ("unix", "tcp" ...) and its unescaped key=value pairs.
struct Entry
{
    QByteArray method;
    QList<std::pair<QByteArray, QByteArray>> pairs;

    // The first value of that key, as libdbus takes it.
    std::optional<QByteArray> value(const char *key) const;
};

// The entries in order, or nothing where libdbus refuses the whole address (empty, an entry
// without a colon, a pair without a key or value, a byte that should have been escaped).
std::optional<QList<Entry>> read(const QByteArray &address);

// A value escaped for an address, as libdbus escapes it.
QByteArray escaped(const QByteArray &value);

// What libdbus connects to for one entry.
struct Target
{
    enum class Kind {
        Skipped, // libdbus goes on to the next entry: a kind it does not know, a key it refuses
        Declined, // libdbus would start a process for it (autolaunch:, unixexec:): not vetted
        UnixPath,
        UnixAbstract,
        Tcp,
    };
    Kind kind = Kind::Skipped;
    QByteArray name; // the socket's path or abstract name; the tcp host
    QByteArray port;
    int family = 0; // AF_UNSPEC, AF_INET or AF_INET6
    std::optional<QByteArray> nonceFile; // nonce-tcp only
    std::optional<QByteArray> guid;
};
Target target(const Entry &entry);

} // namespace BusAddress
