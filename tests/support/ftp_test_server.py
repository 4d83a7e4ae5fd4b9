#!/usr/bin/env python3
"""A one-user FTP server on 127.0.0.1 for the FTP connection tests.

Usage: ftp_test_server.py tls|plain USER PASSWORD HOMEDIR COMMANDLOG [CERTFILE]
Prints the port it listens on, then serves until killed. Every command the
server receives is written to COMMANDLOG (one name a line), so a test can
tell whether a login was sent at all and whether the client logged out.
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

mode, user, password, home, log_path = sys.argv[1:6]
log = open(log_path, "a", buffering=1)

if mode == "tls":
    from pyftpdlib.handlers import TLS_FTPHandler

    class Handler(TLS_FTPHandler):
        certfile = sys.argv[6]
        tls_control_required = True
else:
    class Handler(FTPHandler):
        pass


def logged(process):
    def process_command(self, cmd, *args, **kwargs):
        log.write(cmd + "\n")
        return process(self, cmd, *args, **kwargs)
    return process_command


Handler.process_command = logged(Handler.process_command)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elr")
Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
