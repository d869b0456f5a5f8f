// Small servers of the tests' own on 127.0.0.1, each serving one connection on a thread of its
// own: an SMTP receiver that records the envelope and the message, and an HTTP server that answers
// one request. Every wait is bounded, so a client that never comes or stalls ends the session.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <thread>

namespace kvbtest {

class LoopbackConnection;

// Listens on an ephemeral port of 127.0.0.1 and runs session on the first connection accepted
// within a few seconds.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(LoopbackConnection&)> session);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // Waits for the session to end.
    void join();

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class LoopbackConnection {
public:
    explicit LoopbackConnection(int socket) : socket_(socket) {}
    // One line without its CR LF; false when the client closed or stayed silent too long.
    bool readLine(QByteArray& line);
    void send(const QByteArray& bytes);

private:
    int socket_;
    QByteArray pending_;
};

struct SmtpSession {
    QByteArray auth; // the decoded PLAIN credentials, "\0user\0password"
    QByteArray mailFrom;
    QStringList rcptTo;
    QByteArray data; // the message as received, dots unstuffed, without the final "."
    bool quit = false;
    QList<QByteArray> commands; // every command's verb, in order
};

// An SMTP receiver; withAuth offers AUTH PLAIN, withStartTls offers STARTTLS (and, having no
// certificate, refuses it when asked: 454).
class SmtpTestServer {
public:
    explicit SmtpTestServer(bool withAuth = false, bool withStartTls = false);
    int port() const { return server_.port(); }
    // The session once it has ended.
    const SmtpSession& session();

private:
    void serve(LoopbackConnection& connection);

    bool withAuth_;
    bool withStartTls_;
    SmtpSession session_;
    LoopbackServer server_;
};

// Answers one HTTP request with status and body.
class HttpTestServer {
public:
    HttpTestServer(int status, const QByteArray& body);
    int port() const { return server_.port(); }
    // The request line ("GET /x HTTP/1.1") once the session has ended.
    QByteArray requestLine();

private:
    QByteArray requestLine_;
    LoopbackServer server_;
};

// An FTP server holding one file: it takes any login, offers passive mode (EPSV and PASV) and
// sends the file on RETR of its name, or answers 550 for any other.
class FtpTestServer {
public:
    FtpTestServer(const QByteArray& fileName, const QByteArray& content);
    int port() const { return server_.port(); }
    // The commands received, arguments included, once the session has ended.
    QList<QByteArray> commands();

private:
    void serve(LoopbackConnection& connection);
    // Accepts the data connection announced on dataListener and sends the file through it.
    bool sendData(int dataListener);

    QByteArray fileName_;
    QByteArray content_;
    QList<QByteArray> commands_;
    LoopbackServer server_;
};

// A port of 127.0.0.1 on which nothing listens.
int UnusedLoopbackPort();

} // namespace kvbtest
