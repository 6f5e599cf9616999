#!/usr/bin/python3
"""Serves a folder with a real FTP server on a free loopback port, for tests.

Prints the port, the user name and the folder's remote path, a line each, and runs until its input is closed.
Needs no privileges. With a work folder that holds no certificate.pem yet, it makes one for "localhost".
"""
import argparse
import logging
import os
import socket
import subprocess
import sys
import threading
from pathlib import Path

USER = "ftp"  # without privileges, vsftpd knows only the anonymous account, though it can ask it for a password
children = []


def make_certificate(work):
    certificate, key = work / "certificate.pem", work / "key.pem"
    if not certificate.exists():
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "2", "-subj", "/CN=localhost",
                        "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate],
                       check=True, capture_output=True)
    return certificate, key


def announce(listener, home):
    print(listener.getsockname()[1], USER, home, sep="\n", flush=True)


def serve_pyftpdlib(listener, args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import TLS_FTPHandler as Handler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.ERROR)
    Handler.certfile, Handler.keyfile = map(str, make_certificate(args.work))
    Handler.auth_failed_timeout = 0
    Handler.authorizer = DummyAuthorizer()
    Handler.authorizer.add_user(USER, args.password, str(args.root), perm="elradfmwMT")
    if args.anonymous_password:
        Handler.authorizer.add_anonymous(str(args.root))
    server = FTPServer(listener, Handler)
    announce(listener, "/")
    server.serve_forever()


def serve_vsftpd(listener, args):
    certificate, key = make_certificate(args.work)
    passwords, settings = args.work / "passwords", args.work / "vsftpd.conf"
    passwords.write_text("".join(f"{word}\n" for word in (args.password, args.anonymous_password) if word))
    on = """run_as_launching_user anonymous_enable secure_email_list_enable write_enable anon_upload_enable
        anon_mkdir_write_enable anon_other_write_enable ascii_upload_enable ascii_download_enable ssl_enable
        allow_anon_ssl""".split()
    off = "listen anon_world_readable_only seccomp_sandbox isolate isolate_network".split()
    values = dict(anon_root=args.root, email_password_file=passwords, rsa_cert_file=certificate,
                  rsa_private_key_file=key, anon_umask="022", delay_failed_login=0)
    values |= dict.fromkeys(on, "YES") | dict.fromkeys(off, "NO")
    settings.write_text("".join(f"{name}={value}\n" for name, value in values.items()))

    # One process for each connection, as under inetd, so that the port is ours from the start.
    announce(listener, args.root)
    while True:
        connection, _ = listener.accept()
        with connection:
            children.append(subprocess.Popen(["/usr/sbin/vsftpd", settings], stdin=connection,
                                             stdout=connection, stderr=connection))


def end_with_input():
    while os.read(sys.stdin.fileno(), 1024):
        pass
    for child in children:
        child.kill()
        child.wait()
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=["vsftpd", "pyftpdlib"])
    parser.add_argument("root", type=Path, help="the folder to serve")
    parser.add_argument("work", type=Path, help="a folder for the settings and the certificate")
    parser.add_argument("password")
    parser.add_argument("--anonymous-password", help="also admit the user 'anonymous'")
    args = parser.parse_args()

    threading.Thread(target=end_with_input, daemon=True).start()
    listener = socket.create_server(("127.0.0.1", 0))
    (serve_vsftpd if args.kind == "vsftpd" else serve_pyftpdlib)(listener, args)


main()
