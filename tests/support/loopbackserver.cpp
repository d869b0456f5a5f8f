#include "loopbackserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvbtest {

namespace {

constexpr int loopbackWaitMs = 5000;
constexpr int loopbackMaxCommands = 200;
constexpr qsizetype loopbackMaxLine = 1 << 20;

int loopbackListen(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool loopbackReadable(int fd)
{
    pollfd waiting{fd, POLLIN, 0};
    return ::poll(&waiting, 1, loopbackWaitMs) == 1;
}

} // namespace

LoopbackServer::LoopbackServer(std::function<void(LoopbackConnection&)> session)
{
    listener_ = loopbackListen(port_);
    if (listener_ < 0)
        return;
    thread_ = std::thread([this, session = std::move(session)] {
        if (!loopbackReadable(listener_))
            return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        LoopbackConnection connection(client);
        session(connection);
        ::close(client);
    });
}

LoopbackServer::~LoopbackServer()
{
    join();
    if (listener_ >= 0)
        ::close(listener_);
}

void LoopbackServer::join()
{
    if (thread_.joinable())
        thread_.join();
}

bool LoopbackConnection::readLine(QByteArray& line)
{
    for (;;) {
        const qsizetype end = pending_.indexOf("\r\n");
        if (end >= 0) {
            line = pending_.left(end);
            pending_.remove(0, end + 2);
            return true;
        }
        if (pending_.size() > loopbackMaxLine || !loopbackReadable(socket_))
            return false;
        char buffer[4096];
        const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
        if (received <= 0)
            return false;
        pending_.append(buffer, received);
    }
}

void LoopbackConnection::send(const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t written = ::send(socket_, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return;
        sent += written;
    }
}

SmtpTestServer::SmtpTestServer(bool withAuth, bool withStartTls)
    : withAuth_(withAuth)
    , withStartTls_(withStartTls)
    , server_([this](LoopbackConnection& connection) { serve(connection); })
{
}

const SmtpSession& SmtpTestServer::session()
{
    server_.join();
    return session_;
}

void SmtpTestServer::serve(LoopbackConnection& connection)
{
    connection.send("220 loopback ESMTP\r\n");
    QByteArray line;
    for (int command = 0; command < loopbackMaxCommands && connection.readLine(line); ++command) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
        const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
        const QByteArray address = argument.mid(argument.indexOf('<') + 1, argument.indexOf('>') - argument.indexOf('<') - 1);
        session_.commands << verb;
        if (verb == "EHLO") {
            connection.send("250-loopback\r\n" + QByteArray(withStartTls_ ? "250-STARTTLS\r\n" : "")
                            + (withAuth_ ? "250 AUTH PLAIN\r\n" : "250 SIZE 10000000\r\n"));
        } else if (verb == "STARTTLS") {
            connection.send(withStartTls_ ? "454 4.7.0 TLS not available\r\n" : "502 Command not implemented\r\n");
        } else if (verb == "HELO") {
            connection.send("250 loopback\r\n");
        } else if (verb == "AUTH") {
            QByteArray credentials = argument.mid(argument.indexOf(' ') + 1);
            if (!argument.contains(' ')) {
                connection.send("334 \r\n");
                if (!connection.readLine(credentials))
                    return;
            }
            session_.auth = QByteArray::fromBase64(credentials);
            connection.send("235 2.7.0 Authentication successful\r\n");
        } else if (verb == "MAIL") {
            session_.mailFrom = address;
            connection.send("250 OK\r\n");
        } else if (verb == "RCPT") {
            session_.rcptTo << QString::fromUtf8(address);
            connection.send("250 OK\r\n");
        } else if (verb == "DATA") {
            connection.send("354 End data with <CR><LF>.<CR><LF>\r\n");
            QByteArray dataLine;
            while (connection.readLine(dataLine) && dataLine != ".")
                session_.data += (dataLine.startsWith('.') ? dataLine.mid(1) : dataLine) + "\r\n";
            connection.send("250 OK queued\r\n");
        } else if (verb == "QUIT") {
            session_.quit = true;
            connection.send("221 Bye\r\n");
            return;
        } else {
            connection.send("502 Command not implemented\r\n");
        }
    }
}

HttpTestServer::HttpTestServer(int status, const QByteArray& body)
    : server_([this, status, body](LoopbackConnection& connection) {
        QByteArray line;
        if (!connection.readLine(requestLine_))
            return;
        while (connection.readLine(line) && !line.isEmpty()) {
        }
        connection.send("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    })
{
}

QByteArray HttpTestServer::requestLine()
{
    server_.join();
    return requestLine_;
}

FtpTestServer::FtpTestServer(const QByteArray& fileName, const QByteArray& content)
    : fileName_(fileName)
    , content_(content)
    , server_([this](LoopbackConnection& connection) { serve(connection); })
{
}

QList<QByteArray> FtpTestServer::commands()
{
    server_.join();
    return commands_;
}

bool FtpTestServer::sendData(int dataListener)
{
    if (dataListener < 0 || !loopbackReadable(dataListener))
        return false;
    const int data = ::accept(dataListener, nullptr, nullptr);
    if (data < 0)
        return false;
    LoopbackConnection(data).send(content_);
    ::close(data);
    return true;
}

void FtpTestServer::serve(LoopbackConnection& connection)
{
    connection.send("220 loopback FTP\r\n");
    int dataListener = -1;
    QByteArray line;
    for (int command = 0; command < loopbackMaxCommands && connection.readLine(line); ++command) {
        commands_.append(line);
        const qsizetype space = line.indexOf(' ');
        const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
        const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
        if (verb == "USER") {
            connection.send("331 Password required\r\n");
        } else if (verb == "PASS") {
            connection.send("230 Logged in\r\n");
        } else if (verb == "PWD") {
            connection.send("257 \"/\"\r\n");
        } else if (verb == "CWD" || verb == "TYPE") {
            connection.send(verb == "CWD" ? "250 OK\r\n" : "200 OK\r\n");
        } else if (verb == "EPSV" || verb == "PASV") {
            if (dataListener >= 0)
                ::close(dataListener);
            int dataPort = 0;
            dataListener = loopbackListen(dataPort);
            connection.send(verb == "EPSV"
                                ? "229 Entering Extended Passive Mode (|||" + QByteArray::number(dataPort) + "|)\r\n"
                                : "227 Entering Passive Mode (127,0,0,1," + QByteArray::number(dataPort / 256) + ","
                                      + QByteArray::number(dataPort % 256) + ")\r\n");
        } else if (verb == "SIZE") {
            connection.send(argument == fileName_ ? "213 " + QByteArray::number(content_.size()) + "\r\n"
                                                  : QByteArray("550 No such file\r\n"));
        } else if (verb == "RETR") {
            if (argument != fileName_) {
                connection.send("550 No such file\r\n");
                continue;
            }
            connection.send("150 Opening BINARY mode data connection\r\n");
            connection.send(sendData(dataListener) ? "226 Transfer complete\r\n" : "425 No data connection\r\n");
        } else if (verb == "QUIT") {
            connection.send("221 Bye\r\n");
            break;
        } else {
            connection.send("502 Command not implemented\r\n");
        }
    }
    if (dataListener >= 0)
        ::close(dataListener);
}

int UnusedLoopbackPort()
{
    int port = 0;
    const int fd = loopbackListen(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

} // namespace kvbtest
