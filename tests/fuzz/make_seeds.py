#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: real frames, reports, journals, profiles,
stored preferences and typed parameters, in the forms the application writes and reads."""
import json
import os
import sys

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

profile = {"name": "Lab 2207", "samplingPeriod": 100, "mKV": "1900", "propDiam": 5.0,
           "propPitch": 4.3, "propBlades": 3, "bat": 4, "mPoles": 14, "mRev": False,
           "armThrot": 48, "mRpmLim": 30000, "escTempLim": 80.0, "mTempLim": 90.0,
           "curLim": 35.0, "thrustLim": 1.2}


def telemetry(i, manager=511, analizer=224):
    return {"type": "data", "ts": 1200000 + 20 * i, "voltage": round(16.8 - i * 0.01, 2),
            "current": round(10 + i * 0.13, 2), "power": round(168 + i * 1.7, 1),
            "rpm": 12000 + 37 * i, "thrust": round(0.8 + i * 0.0013, 4), "escTemp": 38.5,
            "motorTemp": 35.0, "targetThrottle": 1048 + i, "success": True,
            "mSts": manager, "aSts": analizer}


def frames():
    yield [telemetry(i) for i in range(4)]
    yield [{"type": "status", "mSts": 511, "aSts": 224},
           {"command": "get_status", "id": 1, "result": "ok", "mSts": 511, "aSts": 226}]
    yield [{"type": "version", "firmware": "1.4.2"},
           {"type": "profiles", "profiles": [profile, {"name": "B", "mKV": 900}]},
           {"type": "current_profile", "name": "Lab 2207"}]
    yield [{"command": "arm", "id": 1, "result": "received"},
           {"command": "arm", "id": 1, "result": "ok"},
           {"command": "arm", "id": 2, "result": "error", "msg": "Motor too hot"},
           {"type": "analysis_done", "mode": "sweep"}]
    yield [telemetry(1, 447, 0x40000 | 224), {"result": "ok"}, {"type": "da"}]


def report(mode, n, interrupted=False):
    run = {"mode": mode, "startTime": "2025-03-07T10:05:03.120456",
           "profile": profile, "bench": "Bench 7", "name": "first try",
           "completed": not interrupted, "interrupted": interrupted,
           "params": {"minThrottle": 0.0, "maxThrottle": 100.0, "steps": 10},
           "timestamps": [i * 0.1 for i in range(n)],
           "throttle": [min(100.0, i * 2.5) for i in range(n)],
           "voltage": [16.8 - 0.01 * i for i in range(n)],
           "current": [None if i % 7 == 0 else 0.5 + i for i in range(n)],
           "power": [8.4 + i for i in range(n)], "rpm": [1200 + 100 * i for i in range(n)],
           "thrust": [12.25 + i for i in range(n)], "escTemp": [31.0] * n,
           "motorTemp": [29.5] * n}
    return json.dumps(run, separators=(",", ":"))


def journal(lines):
    header = {"journal": 1,
              "columns": ["time_s", "throttle_pct", "voltage_V", "current_A", "power_W", "rpm",
                          "thrust_g", "esc_temp_C", "motor_temp_C"],
              "run": {"mode": "sweep", "startTime": "2025-03-07T09:05:03.120", "name": "x",
                      "profile": profile, "bench": "Bench 7", "params": {"step": 5}}}
    text = json.dumps(header, separators=(",", ":")) + "\n"
    for i in range(lines):
        text += "[%.3f,%.2f,16.800,0.125,2.10,%d,50.00,31.3,null]\n" % (i * 0.1, i * 1.0, 12000 + i)
    return text


def write(target, name, data):
    folder = os.path.join(here, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


for k, batch in enumerate(frames()):
    # The first byte seeds the split points; then the frames as the bench sends them.
    write("fuzz_notification_stream", "frames%d" % k,
          bytes([k * 37 % 256]) + "".join(json.dumps(f, separators=(",", ":")) for f in batch).encode())

for mode, n in (("sweep", 40), ("kv", 12), ("ir", 3), ("manual", 0)):
    write("fuzz_report_file", mode, report(mode, n))
write("fuzz_report_file", "interrupted", report("endurance", 5, interrupted=True))

write("fuzz_journal_recovery", "three", journal(3))
write("fuzz_journal_recovery", "header_only", journal(0))
write("fuzz_journal_recovery", "torn", journal(4)[:-9])

write("fuzz_profile_json", "full", json.dumps(profile))
write("fuzz_profile_json", "odd", '{"name":"A","mKV":"2300KV","bat":"6","armThrot":1e30,"mRev":1,"maxThrust":"0x10"}')

write("fuzz_preferences", "naming", '{"prefix":"Lab 3","parts":["prefix","mode","date"]}')
write("fuzz_preferences", "language", "ru")
write("fuzz_preferences", "path", "../../x/a\\b: c")
write("fuzz_preferences", "profiles", json.dumps([profile, {"name": "B", "mKV": 900}]))

for mode_index, texts in ((0, ["10", "90", "5", "3"]), (2, ["60", "120"]), (4, ["1900", "abc"]),
                          (1, ["", "1e9", "-3", "2.5"])):
    write("fuzz_program_params", "mode%d" % mode_index, bytes([mode_index]) + "\n".join(texts).encode())

sys.exit(0)
