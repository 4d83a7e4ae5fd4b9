#pragma once
// An FTP server on 127.0.0.1 for one test: pyftpdlib run by python3, with
// or without TLS (a fresh self-signed certificate the test trusts), one
// user, and a log of the commands it received.

#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#ifndef VKR_TEST_SUPPORT_DIR
#error "VKR_TEST_SUPPORT_DIR names the folder of ftp_test_server.py"
#endif

namespace vkrtest {

class FtpTestServer {
public:
    // The Debian interpreter first: that is where the project's packages put pyftpdlib.
    static QString python()
    {
        if (QFile::exists("/usr/bin/python3"))
            return "/usr/bin/python3";
        return QStandardPaths::findExecutable("python3");
    }

    // Starts the server; an empty result means it is listening.
    QString start(bool tls, const QString& user, const QString& password)
    {
        QStringList args{QStringLiteral(VKR_TEST_SUPPORT_DIR) + "/ftp_test_server.py", tls ? "tls" : "plain", user,
                         password, QString::fromStdString(dir_.path()), log()};
        if (tls) {
            const QString key = QString::fromStdString(dir_.file("key.pem"));
            QProcess openssl;
            openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                      caFile(), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                      "subjectAltName=IP:127.0.0.1"});
            if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
                return "openssl could not make a certificate: " + QString::fromLocal8Bit(openssl.readAllStandardError());
            writeAll(dir_.file("both.pem"), readAll(key.toStdString()) + readAll(caFile().toStdString()));
            args << QString::fromStdString(dir_.file("both.pem"));
        }
        server_.start(python(), args);
        if (!server_.waitForReadyRead(15000))
            return "the FTP test server did not start (is python3-pyftpdlib installed?): "
                   + QString::fromLocal8Bit(server_.readAllStandardError());
        port_ = server_.readLine().trimmed().toInt();
        return port_ > 0 ? QString() : QStringLiteral("the FTP test server gave no port");
    }

    ~FtpTestServer()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    QString caFile() const { return QString::fromStdString(dir_.file("cert.pem")); }
    // The commands received so far, in order ("AUTH", "USER", ...).
    QStringList commands() const
    {
        return QString::fromStdString(readAll(log().toStdString())).split('\n', Qt::SkipEmptyParts);
    }

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }

private:
    QString log() const { return QString::fromStdString(dir_.file("commands.log")); }
    TempDir dir_;
    QProcess server_;
    int port_ = 0;
};

} // namespace vkrtest

// The FTP tests need python3 (the project's scripts install it with pyftpdlib).
#define VKR_SKIP_WITHOUT_PYTHON()                                                                                   \
    if (vkrtest::FtpTestServer::python().isEmpty())                                                                 \
    GTEST_SKIP() << "python3 is missing: the FTP tests run a pyftpdlib server (scripts/install-deps.sh installs it)"
