'''A Bluetooth service stand-in for the tests of the real central: dbusmock's bluez5
template, one powered adapter, the GATT objects the template lacks, and every bench
process of the bench bridge relayed as an LE peripheral.

Run it on a private bus as a dbusmock template:

    /usr/bin/python3 -m dbusmock --system -t tests/bluez/bluez_stand_in.py \
        -p '{"benches": ["127.0.0.1:7301"]}'

Parameters: "benches", the bridge addresses ("host:port", loopback only); "others", when
false, leaves out the two devices that are not benches.

It keeps the stack's rules where a real one refuses: a write without response longer than
MTU - 3 and any value over 512 bytes fail, addresses are upper case, UUIDs are 128-bit.
Test controls on org.bluez.Mock at /: RefuseNextConnect(address), SetPowered(bool),
HoldNextConnect(address),
DropLink(address), IsLinked(address), SampleStamps(address), BridgedDevices() -> addresses on the air, Restore().
'''

import base64
import ipaddress
import json
import socket

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import OBJECT_MANAGER_IFACE, mockobject
from dbusmock.templates import bluez5
# dbusmock picks the decorated functions of a template module up as methods of its main
# object: these are the template's own Mock calls.
from dbusmock.templates.bluez5 import (AddAdapter, AddDevice, RemoveAdapter,  # noqa: F401
                                       RemoveAdapterWithDevices, PairDevice, BlockDevice,
                                       ConnectDevice, DisconnectDevice)

BUS_NAME = 'org.bluez'
MAIN_OBJ = '/'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

MOCK_IFACE = 'org.bluez.Mock'
ADAPTER_IFACE = 'org.bluez.Adapter1'
DEVICE_IFACE = 'org.bluez.Device1'
SERVICE_IFACE = 'org.bluez.GattService1'
CHAR_IFACE = 'org.bluez.GattCharacteristic1'
DESC_IFACE = 'org.bluez.GattDescriptor1'

ADAPTER = '/org/bluez/hci0'
CCCD = '00002902-0000-1000-8000-00805f9b34fb'
NUS = '6e400001-b5a3-f393-e0a9-e50e24dcca9e'
NUS_RX = '6e400002-b5a3-f393-e0a9-e50e24dcca9e'
NUS_TX = '6e400003-b5a3-f393-e0a9-e50e24dcca9e'
DEFAULT_GATT = [{'uuid': NUS, 'characteristics': [
    {'uuid': NUS_RX, 'properties': ['write', 'writeWithoutResponse']},
    {'uuid': NUS_TX, 'properties': ['notify']}]}]
FLAG_NAMES = {'read': 'read', 'write': 'write', 'writeWithoutResponse': 'write-without-response',
              'notify': 'notify', 'indicate': 'indicate'}
MAX_VALUE = 512
ADAPTER_MTU = 517
RECONNECT_MS = 2000
BASE_UUID_TAIL = '-0000-1000-8000-00805f9b34fb'


def full_uuid(text):
    '''A 16- or 32-bit UUID in its 128-bit form, as the stack always reports it.'''
    text = str(text).strip().lower()
    if len(text) == 4:
        return '0000' + text + BASE_UUID_TAIL
    if len(text) == 8:
        return text + BASE_UUID_TAIL
    return text


def error(name, message):
    return dbus.exceptions.DBusException(message, name='org.bluez.Error.' + name)


def emit_changed(obj, interface, changed):
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                   [interface, dbus.Dictionary(changed, signature='sv'),
                    dbus.Array([], signature='s')])


def set_props(obj, interface, changed):
    for name, value in changed.items():
        obj.props[interface][name] = value
    emit_changed(obj, interface, changed)


def byte_array(data):
    return dbus.Array([dbus.Byte(b) for b in data], signature='y')


def handler(method):
    '''dbusmock calls only plain functions as method code, not bound methods.'''
    return lambda obj, *args: method(obj, *args)


def manager():
    return mockobject.objects['/']


def adapter():
    return mockobject.objects[ADAPTER]


def powered():
    return bool(adapter().props[ADAPTER_IFACE]['Powered'])


class BridgedBench:
    '''One bench process, reached over loopback TCP, as a peripheral on the adapter.'''

    def __init__(self, stand_in, host, port):
        self.stand_in = stand_in
        self.host = host
        self.port = port
        self.sock = None
        self.watch = None
        self.received = b''
        self.path = None
        self.address = None
        self.gatt = DEFAULT_GATT
        self.mtu = 247
        self.refuse_next = False
        self.hold_next = False
        self.connected = False
        self.tx_path = None
        self.rx_path = None
        self.notifying = set()
        # The bench's own stamps of the samples relayed to the central, to tell a lost
        # sample from one never sent.
        self.relayed = b''
        self.sample_stamps = []
        self.dial()

    # --- the bridge connection
    def dial(self):
        self.received = b''
        try:
            self.sock = socket.create_connection((self.host, self.port), timeout=2)
            self.sock.setblocking(False)
            self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        except OSError:
            self.sock = None
            GLib.timeout_add(RECONNECT_MS, self.redial)
            return
        self.watch = GLib.io_add_watch(self.sock.fileno(),
                                       GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, self.readable)

    def redial(self):
        self.dial()
        return False

    def readable(self, _fd, _condition):
        try:
            data = self.sock.recv(65536)
        except BlockingIOError:
            return True
        except OSError:
            data = b''
        if not data:
            self.lost()
            return False
        self.received += data
        while b'\n' in self.received:
            raw, self.received = self.received.split(b'\n', 1)
            try:
                line = json.loads(raw)
            except ValueError:
                continue
            if isinstance(line, dict):
                self.handle(line)
        return True

    def lost(self):
        self.watch = None
        if self.sock:
            self.sock.close()
        self.sock = None
        self.take_off_air()
        GLib.timeout_add(RECONNECT_MS, self.redial)

    def send(self, line):
        if not self.sock:
            return
        data = (json.dumps(line) + '\n').encode()
        self.sock.setblocking(True)
        try:
            self.sock.sendall(data)
        except OSError:
            pass
        finally:
            if self.sock:
                self.sock.setblocking(False)

    def handle(self, line):
        op = line.get('op')
        if op == 'advertise':
            self.advertise(line)
        elif op == 'gatt':
            services = line.get('services')
            if isinstance(services, list):
                self.gatt = services
            if isinstance(line.get('mtu'), int):
                self.mtu = max(23, min(line['mtu'], ADAPTER_MTU))
        elif op == 'notify':
            self.notify(line.get('data', ''))
        elif op == 'disconnect':
            self.link_lost()

    # --- advertising
    def address_for(self, ident):
        text = str(ident or '').upper()
        parts = text.split(':')
        if len(parts) == 6 and all(len(p) == 2 for p in parts):
            try:
                [int(p, 16) for p in parts]
                return text
            except ValueError:
                pass
        return 'C0:FF:EE:00:%02X:%02X' % (self.port >> 8, self.port & 0xff)

    def advertise(self, line):
        address = self.address_for(line.get('id'))
        if self.path and address != self.address:
            self.take_off_air()
        name = line.get('name')
        rssi = line.get('rssi')
        uuids = [full_uuid(u) for u in line.get('services', []) if isinstance(u, str)]
        if not self.path:
            self.address = address
            self.path = ADAPTER + '/dev_' + address.replace(':', '_')
            self.stand_in.add_device(self.path, address, name, rssi, uuids, self.connect,
                                     self.disconnect)
            return
        device = mockobject.objects[self.path]
        changed = {}
        if isinstance(name, str) and name:
            changed['Alias'] = dbus.String(name, variant_level=1)
            changed['Name'] = dbus.String(name, variant_level=1)
        if isinstance(rssi, int):
            changed['RSSI'] = dbus.Int16(rssi, variant_level=1)
        if changed:
            set_props(device, DEVICE_IFACE, changed)

    def take_off_air(self):
        if not self.path:
            return
        self.link_lost()
        path = self.path
        self.path = None
        self.stand_in.remove_device(path)

    # --- the link
    def connect(self, device):
        if not powered():
            raise error('NotReady', 'Resource Not Ready')
        if self.connected:
            raise error('AlreadyConnected', 'Already Connected')
        if self.refuse_next:
            self.refuse_next = False
            raise error('Failed', 'le-connection-abort-by-local')
        if not self.sock:
            raise error('Failed', 'Host is down')
        self.connected = True
        self.notifying = set()
        self.send({'op': 'connect'})
        self.add_gatt()
        set_props(device, DEVICE_IFACE, {'Connected': dbus.Boolean(True, variant_level=1)})
        if self.hold_next:
            # Linked, but the services are never resolved: the connection attempt hangs.
            self.hold_next = False
            return
        # Service resolution is reported a moment after the link, as the stack does it.
        GLib.timeout_add(5, self.resolved)

    def resolved(self):
        if self.connected and self.path:
            set_props(mockobject.objects[self.path], DEVICE_IFACE,
                      {'ServicesResolved': dbus.Boolean(True, variant_level=1)})
        return False

    def disconnect(self, _device):
        if not self.connected:
            raise error('NotConnected', 'Not Connected')
        self.send({'op': 'disconnect'})
        self.end_link()

    def link_lost(self):
        '''The bench or the air ended the link.'''
        self.end_link()

    def drop(self):
        '''The link is lost on the air: the bench hears of it as a disconnect.'''
        if self.connected:
            self.send({'op': 'disconnect'})
            self.end_link()

    def end_link(self):
        if not self.connected:
            return
        self.connected = False
        self.notifying = set()
        self.remove_gatt()
        if self.path:
            set_props(mockobject.objects[self.path], DEVICE_IFACE,
                      {'Connected': dbus.Boolean(False, variant_level=1),
                       'ServicesResolved': dbus.Boolean(False, variant_level=1)})

    # --- GATT
    def add_gatt(self):
        self.gatt_paths = []
        handle = 0x000a
        for service in self.gatt:
            service_path = '%s/service%04x' % (self.path, handle)
            handle += 1
            self.add_object(service_path, SERVICE_IFACE, {
                'UUID': dbus.String(full_uuid(service.get('uuid', '')), variant_level=1),
                'Primary': dbus.Boolean(True, variant_level=1),
                'Device': dbus.ObjectPath(self.path, variant_level=1),
                'Includes': dbus.Array([], signature='o', variant_level=1),
                'Handle': dbus.UInt16(handle - 1, variant_level=1),
            }, [])
            for characteristic in service.get('characteristics', []):
                uuid = full_uuid(characteristic.get('uuid', ''))
                names = characteristic.get('properties', [])
                flags = [FLAG_NAMES[n] for n in names if n in FLAG_NAMES]
                char_path = '%s/char%04x' % (service_path, handle)
                handle += 2
                self.add_object(char_path, CHAR_IFACE, {
                    'UUID': dbus.String(uuid, variant_level=1),
                    'Service': dbus.ObjectPath(service_path, variant_level=1),
                    'Flags': dbus.Array(flags, signature='s', variant_level=1),
                    'Value': dbus.Array([], signature='y', variant_level=1),
                    'Notifying': dbus.Boolean(False, variant_level=1),
                    'MTU': dbus.UInt16(self.mtu, variant_level=1),
                    'Handle': dbus.UInt16(handle - 1, variant_level=1),
                }, [
                    ('ReadValue', 'a{sv}', 'ay', handler(self.read_characteristic)),
                    ('WriteValue', 'aya{sv}', '', handler(self.write_characteristic)),
                    ('StartNotify', '', '', handler(self.start_notify)),
                    ('StopNotify', '', '', handler(self.stop_notify)),
                ])
                if uuid == NUS_TX:
                    self.tx_path = char_path
                if uuid == NUS_RX:
                    self.rx_path = char_path
                if 'notify' in flags or 'indicate' in flags:
                    desc_path = '%s/desc%04x' % (char_path, handle)
                    handle += 1
                    self.add_object(desc_path, DESC_IFACE, {
                        'UUID': dbus.String(CCCD, variant_level=1),
                        'Characteristic': dbus.ObjectPath(char_path, variant_level=1),
                        'Value': dbus.Array([dbus.Byte(0), dbus.Byte(0)], signature='y',
                                            variant_level=1),
                    }, [
                        ('ReadValue', 'a{sv}', 'ay', handler(self.read_descriptor)),
                        ('WriteValue', 'aya{sv}', '', handler(self.write_descriptor)),
                    ])

    def add_object(self, path, interface, props, methods):
        manager().AddObject(path, interface, props, methods)
        self.gatt_paths.append(path)
        manager().EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                             [dbus.ObjectPath(path), {interface: props}])

    def remove_gatt(self):
        for path in reversed(getattr(self, 'gatt_paths', [])):
            interface = mockobject.objects[path].interface
            manager().RemoveObject(path)
            manager().EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                                 [dbus.ObjectPath(path), dbus.Array([interface], signature='s')])
        self.gatt_paths = []
        self.tx_path = self.rx_path = None

    def require_link(self):
        if not self.connected:
            raise error('Failed', 'Not connected')

    def read_characteristic(self, obj, _options):
        self.require_link()
        if 'read' not in obj.props[CHAR_IFACE]['Flags']:
            raise error('NotPermitted', 'Read not permitted')
        return obj.props[CHAR_IFACE]['Value']

    def write_characteristic(self, obj, value, options):
        self.require_link()
        kind = str(options.get('type', 'request'))
        flags = obj.props[CHAR_IFACE]['Flags']
        if len(value) > MAX_VALUE:
            raise error('InvalidValueLength', 'Invalid Length')
        if kind == 'command':
            if 'write-without-response' not in flags:
                raise error('NotSupported', 'Operation is not supported')
            if len(value) > self.mtu - 3:
                raise error('Failed', 'Operation failed with ATT error: 0x0d')
        elif kind == 'request':
            if 'write' not in flags:
                raise error('NotPermitted', 'Write not permitted')
        else:
            raise error('InvalidArguments', 'Invalid arguments in method call')
        if obj.path == self.rx_path:
            self.send({'op': 'write', 'data': base64.b64encode(bytes(value)).decode(),
                       'withResponse': kind == 'request'})

    def start_notify(self, obj):
        self.require_link()
        flags = obj.props[CHAR_IFACE]['Flags']
        if 'notify' not in flags and 'indicate' not in flags:
            raise error('NotSupported', 'Operation is not supported')
        if obj.path in self.notifying:
            return
        self.notifying.add(obj.path)
        set_props(obj, CHAR_IFACE, {'Notifying': dbus.Boolean(True, variant_level=1)})
        mode = 'notifications' if 'notify' in flags else 'indications'
        self.send({'op': 'subscribe', 'mode': mode})

    def stop_notify(self, obj):
        if obj.path not in self.notifying:
            raise error('Failed', 'No notify session started')
        self.notifying.discard(obj.path)
        set_props(obj, CHAR_IFACE, {'Notifying': dbus.Boolean(False, variant_level=1)})

    def read_descriptor(self, obj, _options):
        self.require_link()
        return obj.props[DESC_IFACE]['Value']

    def write_descriptor(self, _obj, _value, _options):
        # The client configuration belongs to StartNotify and StopNotify.
        raise error('NotPermitted', 'Write not permitted')

    def notify(self, data):
        if not self.connected or self.tx_path not in self.notifying:
            return
        try:
            value = base64.b64decode(data, validate=True)
        except ValueError:
            return
        # A peripheral cannot send more than MTU - 3 bytes in one notification.
        if len(value) > self.mtu - 3:
            return
        obj = mockobject.objects[self.tx_path]
        array = byte_array(value)
        obj.props[CHAR_IFACE]['Value'] = dbus.Array(array, signature='y', variant_level=1)
        signal = dbus.lowlevel.SignalMessage(self.tx_path, dbus.PROPERTIES_IFACE,
                                             'PropertiesChanged')
        signal.append(CHAR_IFACE, {'Value': array}, dbus.Array([], signature='s'),
                      signature='sa{sv}as')
        for location in obj.locations:
            location[0].send_message(signal)
        self.note_samples(value)

    def note_samples(self, value):
        self.relayed += value
        decoder = json.JSONDecoder()
        while True:
            start = self.relayed.find(b'{')
            if start < 0:
                self.relayed = b''
                return
            text = self.relayed[start:].decode('latin-1')
            try:
                frame, end = decoder.raw_decode(text)
            except ValueError:
                # Incomplete so far; a frame never grows this long.
                self.relayed = self.relayed[start:] if len(text) < 8192 else b''
                return
            self.relayed = self.relayed[start + end:]
            if isinstance(frame, dict) and frame.get('type') == 'data' and \
                    isinstance(frame.get('ts'), int) and len(self.sample_stamps) < 1000000:
                self.sample_stamps.append(frame['ts'])


class StandIn:
    def __init__(self):
        self.benches = []
        self.devices = {}  # path -> (connect, disconnect)

    def add_device(self, path, address, name, rssi, uuids, connect, disconnect):
        props = {
            'Address': dbus.String(address, variant_level=1),
            'AddressType': dbus.String('random', variant_level=1),
            'Class': dbus.UInt32(0, variant_level=1),
            'Appearance': dbus.UInt16(0, variant_level=1),
            'UUIDs': dbus.Array(uuids, signature='s', variant_level=1),
            'Paired': dbus.Boolean(False, variant_level=1),
            'Bonded': dbus.Boolean(False, variant_level=1),
            'Connected': dbus.Boolean(False, variant_level=1),
            'Trusted': dbus.Boolean(False, variant_level=1),
            'Blocked': dbus.Boolean(False, variant_level=1),
            'Adapter': dbus.ObjectPath(ADAPTER, variant_level=1),
            'LegacyPairing': dbus.Boolean(False, variant_level=1),
            'ServicesResolved': dbus.Boolean(False, variant_level=1),
            'ManufacturerData': dbus.Dictionary({}, signature='qv', variant_level=1),
            'ServiceData': dbus.Dictionary({}, signature='sv', variant_level=1),
        }
        if isinstance(name, str) and name:
            props['Name'] = dbus.String(name, variant_level=1)
            props['Alias'] = dbus.String(name, variant_level=1)
        else:
            # BlueZ falls back to the address, with dashes, for a device without a name.
            props['Alias'] = dbus.String(address.replace(':', '-'), variant_level=1)
        if isinstance(rssi, int):
            props['RSSI'] = dbus.Int16(rssi, variant_level=1)
        manager().AddObject(path, DEVICE_IFACE, props, [
            ('Connect', '', '', handler(connect)),
            ('Disconnect', '', '', handler(disconnect)),
            ('Pair', '', '', ''),
            ('CancelPairing', '', '', ''),
        ])
        manager().EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                             [dbus.ObjectPath(path), {DEVICE_IFACE: props}])

    def remove_device(self, path):
        if path not in mockobject.objects:
            return
        manager().RemoveObject(path)
        manager().EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                             [dbus.ObjectPath(path), dbus.Array([DEVICE_IFACE], signature='s')])

    def bench(self, address):
        for bench in self.benches:
            if bench.address == str(address).upper() and bench.path:
                return bench
        raise dbus.exceptions.DBusException('No bridged device ' + address,
                                            name='org.bluez.Mock.NoSuchDevice')


STAND_IN = StandIn()


def never_connects(_device):
    # A device that is not a bench and out of reach: the stack gives up on it.
    raise error('Failed', 'Page Timeout')


def not_connected(_device):
    raise error('NotConnected', 'Not Connected')


def loopback_endpoint(text):
    host, _, port = str(text).rpartition(':')
    host = host.strip('[]')
    if not ipaddress.ip_address(socket.gethostbyname(host) if host == 'localhost'
                                else host).is_loopback:
        raise ValueError('not a loopback address: ' + text)
    return host, int(port)


def load(mock, parameters):
    # dbusmock registers the main object only after the template has loaded.
    mockobject.objects['/'] = mock
    bluez5.load(mock, parameters)
    mock.AddAdapter('hci0', 'corvane-test-host')
    # StartDiscovery of the template needs a filter first; Qt sets one, other clients may not.
    adapter().props[ADAPTER_IFACE]['DiscoveryFilter'] = dbus.Dictionary({}, signature='sv')
    if parameters.get('others', True):
        STAND_IN.add_device(ADAPTER + '/dev_E4_11_5B_20_7C_31', 'E4:11:5B:20:7C:31',
                            'HRM Strap 4471', -71, [full_uuid('180d')], never_connects,
                            not_connected)
        STAND_IN.add_device(ADAPTER + '/dev_5D_02_9A_E1_44_0F', '5D:02:9A:E1:44:0F', None, -86,
                            [], never_connects, not_connected)
    for text in parameters.get('benches', []):
        host, port = loopback_endpoint(text)
        STAND_IN.benches.append(BridgedBench(STAND_IN, host, port))


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def RefuseNextConnect(_self, address):
    '''The next Device1.Connect of this bridged device fails, as a lost connection attempt.'''
    STAND_IN.bench(address).refuse_next = True


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def HoldNextConnect(_self, address):
    '''The next Device1.Connect of this bridged device links but never resolves services.'''
    STAND_IN.bench(address).hold_next = True


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='b')
def IsLinked(_self, address):
    '''Whether this bridged device has a link open.'''
    return dbus.Boolean(STAND_IN.bench(address).connected)


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='ax')
def SampleStamps(_self, address):
    '''The bench stamps ("ts") of every sample relayed to the central since Restore().'''
    return dbus.Array(STAND_IN.bench(address).sample_stamps, signature='x')


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def DropLink(_self, address):
    '''The link to this bridged device is lost on the air.'''
    STAND_IN.bench(address).drop()


@dbus.service.method(MOCK_IFACE, in_signature='b', out_signature='')
def SetPowered(_self, on):
    '''Powers the adapter on or off; off ends every link and any discovery.'''
    if not on:
        for bench in STAND_IN.benches:
            bench.drop()
    changed = {'Powered': dbus.Boolean(bool(on), variant_level=1)}
    if not on:
        changed['Discovering'] = dbus.Boolean(False, variant_level=1)
    set_props(adapter(), ADAPTER_IFACE, changed)


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def BridgedDevices(_self):
    '''The addresses of the bridged devices on the air.'''
    return dbus.Array([b.address for b in STAND_IN.benches if b.path], signature='s')


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def Restore(self):
    '''Back to the start: powered, no link, no refusal pending, not discovering.'''
    for bench in STAND_IN.benches:
        bench.refuse_next = False
        bench.hold_next = False
        bench.drop()
        bench.relayed = b''
        bench.sample_stamps = []
    set_props(adapter(), ADAPTER_IFACE, {'Powered': dbus.Boolean(True, variant_level=1),
                                         'Discovering': dbus.Boolean(False, variant_level=1)})
