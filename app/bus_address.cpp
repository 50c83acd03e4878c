// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/bus_address.h"

#include <sys/socket.h>

namespace BusAddress {

namespace {

// libdbus's own limit on a socket's name, below sockaddr_un's (dbus-sysdeps-unix.c).
constexpr qsizetype MaxSocketName = 99;

// Reading and writing share this set, so whatever escaped() leaves bare, unescaped() accepts. '%'
// is not in it and must itself be escaped.
bool unescapedByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
           || c == '_' || c == '/' || c == '\\' || c == '*' || c == '.';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An empty value gives an empty array; nullopt means a malformed one. "%2F" has the digits 2 and
// 15, so it becomes byte 47, a slash.
std::optional<QByteArray> unescaped(QByteArrayView value)
{
    QByteArray result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (unescapedByte(c)) {
            result += c;
        } else if (c == '%') {
            // Both digits must be there: in "a%2" the '%' is at 1, and 1 + 3 exceeds the size 3.
            if (i + 3 > value.size())
                return std::nullopt;
            const int high = hexDigit(value[i + 1]);
            const int low = hexDigit(value[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            result += char(high * 16 + low);
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            return std::nullopt; // should have been escaped
        }
    }
    return result;
}

} // namespace

std::optional<QByteArray> Entry::value(const char *key) const
{
    for (const auto &[name, value] : pairs)
        if (name == key)
            return value;
    return std::nullopt;
}

std::optional<QList<Entry>> read(const QByteArray &address)
{
    if (address.isEmpty())
        return std::nullopt;
    QList<Entry> entries;
    const qsizetype length = address.size();
    // A closing ';' leaves pos at length and ends the loop without an extra entry, but an empty
    // entry before another ';' has no colon and fails the whole address.
    for (qsizetype pos = 0; pos < length;) {
        qsizetype end = address.indexOf(';', pos);
        if (end < 0)
            end = length;
        const QByteArrayView text = QByteArrayView(address).sliced(pos, end - pos);
        const qsizetype colon = text.indexOf(':');
        if (colon < 0)
            return std::nullopt;
        Entry entry { text.first(colon).toByteArray(), {} };
        // "unix:" alone gives an entry without pairs, and a trailing comma is accepted; an empty
        // pair between two commas is refused below.
        for (qsizetype at = colon + 1; at < text.size();) {
            qsizetype comma = text.indexOf(',', at);
            if (comma < 0)
                comma = text.size();
            const QByteArrayView pair = text.sliced(at, comma - at);
            // Splits at the first '='; a second one stays in the value, where unescaped() refuses
            // it as a bare byte. For "path=", equals is 4 and the size 5, so the empty value is
            // refused.
            const qsizetype equals = pair.indexOf('=');
            if (equals <= 0 || equals + 1 == pair.size())
                return std::nullopt;
            const std::optional<QByteArray> value = unescaped(pair.sliced(equals + 1));
            if (!value)
                return std::nullopt;
            entry.pairs.append({ pair.first(equals).toByteArray(), *value });
            at = comma + 1;
        }
        entries.append(entry);
        pos = end + 1;
    }
    return entries;
}

QByteArray escaped(const QByteArray &value)
{
    QByteArray result;
    for (const char c : value) {
        if (unescapedByte(c)) {
            result += c;
        } else {
            result += '%';
            // One byte always makes two hex digits: a space becomes "%20".
            result += QByteArray(1, c).toHex();
        }
    }
    return result;
}

// The kind stays Skipped until an entry has passed every check for its method. An early return may
// already have filled guid or nonceFile, so read kind before the other fields.
Target target(const Entry &entry)
{
    Target result;
    result.guid = entry.value("guid");
    const QByteArray &method = entry.method;
    if (method == "unix") {
        const std::optional<QByteArray> path = entry.value("path");
        const std::optional<QByteArray> abstract = entry.value("abstract");
        // tmpdir, dir and runtime are for listening; an entry with only those is refused.
        if (entry.value("tmpdir") || !path == !abstract)
            return result;
        // Exactly one of the two is set here, so the dereference is valid.
        const QByteArray &name = path ? *path : *abstract;
        // An abstract name is preceded by a zero byte in the socket address, which counts too: 99
        // bytes fit for a path, 98 for an abstract name.
        if (name.size() + (abstract ? 1 : 0) > MaxSocketName)
            return result;
        result.kind = path ? Target::Kind::UnixPath : Target::Kind::UnixAbstract;
        result.name = name;
    } else if (method == "tcp" || method == "nonce-tcp") {
        result.nonceFile = entry.value("noncefile");
        const std::optional<QByteArray> port = entry.value("port");
        const std::optional<QByteArray> family = entry.value("family");
        // The file is required for nonce-tcp and refused for plain tcp: the comparison fails
        // whenever method and key disagree.
        if ((method == "nonce-tcp") != result.nonceFile.has_value() || !port)
            return result;
        if (family && family != "ipv4" && family != "ipv6")
            return result;
        result.kind = Target::Kind::Tcp;
        result.name = entry.value("host").value_or("localhost");
        result.port = *port;
        // Without a family, the address lookup is free to return IPv4 or IPv6.
        result.family = !family ? AF_UNSPEC : family == "ipv4" ? AF_INET : AF_INET6;
    } else if (method == "autolaunch" || (method == "unixexec" && entry.value("path"))) {
        result.kind = Target::Kind::Declined;
    }
    // launchd: is macOS's; systemd: is for listening; any other kind is unknown to libdbus.
    return result;
}

} // namespace BusAddress
