#!/usr/bin/env python3
"""A bench in another process for the bridge tests: listens on a loopback port (printed on
the first line of its output), advertises itself, answers get_version and refuses arm.
A reset_esc makes it close the connection, as a bench process that stops would."""

import base64
import json
import socket
import sys

NUS = "6e400001-b5a3-f393-e0a9-e50e24dcca9e"


def send(conn, line):
    conn.sendall((json.dumps(line) + "\n").encode())


def notify(conn, frame):
    text = json.dumps(frame, separators=(",", ":")).encode()
    # Two notifications per frame, as a bench with a small MTU sends them.
    half = len(text) // 2
    for part in (text[:half], text[half:]):
        send(conn, {"op": "notify", "data": base64.b64encode(part).decode()})


def answer(conn, command):
    name, ident = command.get("cmd"), command.get("id")
    if name == "get_version":
        notify(conn, {"type": "version", "firmware": "9.9.9"})
        notify(conn, {"type": "ack", "command": name, "id": ident, "result": "ok"})
    elif name == "arm":
        notify(conn, {"type": "ack", "command": name, "id": ident, "result": "error",
                      "msg": "script bench cannot arm"})
    elif name == "reset_esc":
        return False
    return True


def serve(conn):
    send(conn, {"op": "advertise", "name": "Script Bench", "rssi": -48, "services": [NUS]})
    buffered = b""
    while True:
        data = conn.recv(4096)
        if not data:
            return
        buffered += data
        while b"\n" in buffered:
            raw, buffered = buffered.split(b"\n", 1)
            line = json.loads(raw)
            if line.get("op") == "write":
                command = json.loads(base64.b64decode(line["data"]))
                if not answer(conn, command):
                    return


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    print(server.getsockname()[1], flush=True)
    while True:
        conn, _ = server.accept()
        with conn:
            serve(conn)


if __name__ == "__main__":
    sys.exit(main())
