# Writes the check box tick pictures of the Cyan Night style (RGBA PNG):
#   python3 scripts/style-pictures.py src/shell/resources/styles
import struct, sys, zlib, math

def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    dx, dy = px - (ax + t * vx), py - (ay + t * vy)
    return math.hypot(dx, dy)

def tick(size, rgb, path):
    ss = 4
    pts = [(0.22, 0.52), (0.42, 0.72), (0.80, 0.28)]
    half = 0.085 * size
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            cover = 0
            for sy in range(ss):
                for sx in range(ss):
                    px, py = x + (sx + 0.5) / ss, y + (sy + 0.5) / ss
                    d = min(seg_dist(px, py, pts[i][0] * size, pts[i][1] * size,
                                     pts[i + 1][0] * size, pts[i + 1][1] * size)
                            for i in range(len(pts) - 1))
                    if d <= half:
                        cover += 1
            row += bytes(rgb) + bytes([round(255 * cover / (ss * ss))])
        rows.append(bytes(row))
    raw = b''.join(rows)
    def chunk(kind, data):
        c = kind + data
        return struct.pack('>I', len(data)) + c + struct.pack('>I', zlib.crc32(c) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(png)

out = sys.argv[1]
tick(14, (255, 255, 255), out + '/check.png')
tick(28, (255, 255, 255), out + '/check@2x.png')
tick(14, (0x9F, 0xB5, 0xBE), out + '/check-disabled.png')
tick(28, (0x9F, 0xB5, 0xBE), out + '/check-disabled@2x.png')
