# Draws the palette icons; run from resources/: python3 pagesmith/icons/make_icons.py
import zlib, struct, math, sys
def png(path, w, h, pix):
    raw = b''.join(b'\x00' + b''.join(bytes(pix(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)
T=(0,0,0,0); K=(40,40,40,255); W=(255,255,255,255); B=(40,90,200,255); G=(150,150,150,255); R=(200,40,40,255)
S=64
def box(x,y,x0,y0,x1,y1): return x0<=x<=x1 and y0<=y<=y1
def border(x,y,x0,y0,x1,y1): return box(x,y,x0,y0,x1,y1) and not box(x,y,x0+2,y0+2,x1-2,y1-2)
def label(x,y):
    # a capital A
    if 8<=y<=56:
        t=(y-8)/48.0; l=32-24*t; r=32+24*t
        if abs(x-l)<4 or abs(x-r)<4: return K
        if 36<=y<=42 and l<x<r: return K
    return T
def edit(x,y):
    if border(x,y,4,18,59,45): return K
    if box(x,y,4,18,59,45): return W if not (x in (12,13) and 24<=y<=39) else K
    return T
def lcd(x,y):
    if border(x,y,4,10,59,53): return K
    if box(x,y,4,10,59,53):
        segs=[box(x,y,16,16,30,19),box(x,y,16,30,30,33),box(x,y,16,44,30,47),box(x,y,13,16,16,47),box(x,y,30,16,33,47),
              box(x,y,38,16,52,19),box(x,y,38,44,52,47),box(x,y,49,16,52,47)]
        return (30,160,60,255) if any(segs) else (20,30,20,255)
    return T
def slider(x,y):
    if box(x,y,4,29,59,34): return G
    if box(x,y,22,16,30,47): return B
    if x%8==4 and (box(x,y,4,8,59,11) or box(x,y,4,52,59,55)): return K
    return T
def dial(x,y):
    d=math.hypot(x-32,y-32)
    if d<=26:
        a=math.atan2(y-32,x-32)
        if d<=24 and abs(a+math.pi/4)<0.12 and d>6: return R
        return (210,210,210,255) if d<24 else K
    if d<=30:
        a=math.degrees(math.atan2(y-32,x-32))%30
        if a<4: return K
    return T
# The gauge is also the designer's preview of a placed gauge, scaled to the
# control (up to a whole canvas side, 320 pixels, on screens of twice the
# density): it is drawn at GAUGE pixels on the 64-unit grid of the others,
# each pixel the mean of SUB x SUB samples.
GAUGE=640; SUB=3
def gauge_shape(x,y):
    d=math.hypot(x-32,y-32)
    if d>30.5: return T
    if d>=27.5: return (70,70,78,255) if d>=29 else (150,150,160,255)
    a=math.atan2(y-32,x-32)
    # the scale spans 270 degrees, from lower left clockwise to lower right
    t=((a-0.75*math.pi)%(2*math.pi))/(1.5*math.pi)
    if 19.5<=d<=22.5 and t<=1:
        return (40,170,70,255) if t<0.6 else (230,170,30,255) if t<0.85 else (210,50,40,255)
    if 23.5<=d<=26.5 and t<=1.001:
        step=t*40; major=round(step)%5==0
        if (major or d>=24.8) and abs(step-round(step))*(1.5*math.pi/40)*d<(0.55 if major else 0.3):
            return (235,235,240,255)
    if d<=3.2: return (190,190,200,255) if d<=2.2 else (60,60,70,255)
    n=0.75*math.pi+0.62*1.5*math.pi
    along=(x-32)*math.cos(n)+(y-32)*math.sin(n)
    across=-(x-32)*math.sin(n)+(y-32)*math.cos(n)
    if -4<=along<=24 and abs(across)<=1.1*(1-max(along,0)/30): return (225,45,35,255)
    return (30,32,42,255)
def gauge_png(path):
    k=64.0/GAUGE
    def pix(px,py):
        acc=[0,0,0,0]
        for i in range(SUB):
            for j in range(SUB):
                c=gauge_shape((px+(i+0.5)/SUB)*k,(py+(j+0.5)/SUB)*k)
                w=c[3]/255.0
                acc[0]+=c[0]*w; acc[1]+=c[1]*w; acc[2]+=c[2]*w; acc[3]+=c[3]
        alpha=acc[3]/(SUB*SUB)
        if alpha==0: return T
        cover=alpha/255.0*SUB*SUB
        return (int(round(acc[0]/cover)),int(round(acc[1]/cover)),int(round(acc[2]/cover)),int(round(alpha)))
    png(path,GAUGE,GAUGE,pix)
def button(x,y):
    if border(x,y,4,16,59,47): return K
    if box(x,y,4,16,59,47): return (220,220,230,255) if y<32 else (195,195,210,255)
    return T
icons=dict(label=label,edit=edit,lcd=lcd,horizontal_slider=slider,dial=dial)
for n,f in icons.items(): png('pagesmith/icons/%s.png'%n,S,S,f)
png('scriptora/icons/button.png',S,S,button)
gauge_png('pagesmith/icons/gauge.png')
