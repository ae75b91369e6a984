// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// A local HTTPS server for the network tests (tests/fixtures/https/server.py) with a certificate
// made for the run: it listens on 127.0.0.1 only and ends with the test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a self-signed certificate, starts a Python server as a child process and learns its port
// from the first number the child prints. The constructor waits for that number, and a failed step
// leaves port at 0, so a test should check running() before using url(). The destructor ends the
// child and deletes the folder holding the certificate and key. The object owns both, so it can't
// be copied.
class LocalHttpsServer {
public:
    // `names` is the certificate's subjectAltName: "IP:127.0.0.1" verifies, "DNS:elsewhere.test"
    // does not.
    explicit LocalHttpsServer(const std::string& names = "IP:127.0.0.1") {
        namespace fs = std::filesystem;
        // The process id keeps parallel test runs apart, and the counter keeps servers within one
        // run apart.
        dir_ = (fs::temp_directory_path() / ("toyshop-https-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter()++)))
                   .string();
        fs::create_directories(dir_);
        certFile = dir_ + "/cert.pem";
        std::string key = dir_ + "/key.pem";
        std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=toyshop-test -addext "
                           "subjectAltName=" + names + " -keyout " + key + " -out " + certFile + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child reads its input from one pipe and prints into the other.
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::string script = std::string(TOYSHOP_SOURCE_RESOURCES) + "/../tests/fixtures/https/server.py";
            execlp("python3", "python3", script.c_str(), certFile.c_str(), key.c_str(), static_cast<char*>(nullptr));
            // Reached only if python3 can't be started. _exit skips the exit handlers and buffered
            // output copied from the test process.
            _exit(127);
        }
        close(toChild[0]);
        // While the parent held this end open, a child that died early would never give end of
        // file, and the read below would hang.
        close(fromChild[1]);
        stdin_ = toChild[1];
        FILE* out = fdopen(fromChild[0], "r");
        if (out && std::fscanf(out, "%d", &port) != 1) port = 0;
        if (out) std::fclose(out);
    }
    ~LocalHttpsServer() {
        if (stdin_ >= 0) close(stdin_);
        // pid_ is still -1 when no child was started, and kill with -1 would signal every process
        // it may reach.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Collects the child so no zombie stays, and makes sure it has ended before its files
            // go.
            waitpid(pid_, nullptr, 0);
        }
        // The error_code form reports a failure without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool running() const { return port > 0; }
    // The path follows the port directly, so it must begin with a slash.
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }

    // A loopback port nobody listens on.
    static int closedPort() {
        // Binding to port 0 makes the system pick a free port, which getsockname reads back. The
        // socket never listens. A failure returns 0.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        close(fd);
        return port;
    }

    int port = 0;
    std::string certFile;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::string dir_;
    pid_t pid_ = -1;
    int stdin_ = -1;
};
