// Softens the steps that a picture drawn with one sample a pixel leaves along its edges. A pixel whose neighbours
// differ little from it is left alone. On an edge, the pixel is blended toward the far side by how much of it the
// true edge would cover: that is found by following the edge both ways to where it ends, and by how far the pixel
// stands out from all eight neighbours, which catches detail finer than a pixel.
// SEE_THROUGH pictures are premultiplied over nothing, so their coverage counts as much as their brightness.
// FLAT_ONLY copies only the pixels that are left alone and drops those on edges, for a second pass to soften.

uniform sampler2D uPicture;
uniform vec2 uTexel;  // one texel in texture coordinates
uniform vec4 uRoom;          // the drawn part, half a texel in from its sides: lowest corner, highest corner
uniform ivec4 uRoomTexels;   // the drawn part's lowest and highest texels
uniform vec2 uShift;         // from a pixel of the framebuffer to its place in the texture, in texels

out vec4 oColor;

// A pixel stands out when its neighbourhood spans at least this much brightness, or this share of its brightest.
const float kLeastContrast = 0.0625;
const float kContrastShare = 0.125;
// An edge ends where the brightness along it has moved this share of the step across it.
const float kEndShare = 0.25;
const float kFineDetail = 0.75;
// The strides of the search along an edge, in pixels: it looks up to seven pixels each way.
const int kSearchSteps = 3;
const float kStrides[kSearchSteps] = float[](1.0, 2.0, 4.0);

vec4 At(vec2 place)
{
    return textureLod(uPicture, clamp(place, uRoom.xy, uRoom.zw), 0.0);
}

float Key(vec4 color)
{
#ifdef SEE_THROUGH
    return dot(color, vec4(0.15, 0.295, 0.055, 0.5));
#else
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
#endif
}

float KeyAt(vec2 place)
{
    return Key(At(place));
}

vec4 Texel(ivec2 texel)
{
    return texelFetch(uPicture, clamp(texel, uRoomTexels.xy, uRoomTexels.zw), 0);
}

void main()
{
    vec2 place = (gl_FragCoord.xy + uShift) * uTexel;
    ivec2 texel = ivec2(gl_FragCoord.xy + uShift);
    vec4 itself = Texel(texel);
    float middle = Key(itself);
    float north = Key(Texel(texel + ivec2(0, 1)));
    float south = Key(Texel(texel - ivec2(0, 1)));
    float east = Key(Texel(texel + ivec2(1, 0)));
    float west = Key(Texel(texel - ivec2(1, 0)));
    float brightest = max(middle, max(max(north, south), max(east, west)));
    float darkest = min(middle, min(min(north, south), min(east, west)));
    float range = brightest - darkest;
    if (range < max(kLeastContrast, brightest * kContrastShare)) {
        oColor = itself;
        return;
    }
#ifdef FLAT_ONLY
    discard;
#else

    float northEast = Key(Texel(texel + ivec2(1, 1)));
    float southWest = Key(Texel(texel - ivec2(1, 1)));
    float northWest = Key(Texel(texel + ivec2(-1, 1)));
    float southEast = Key(Texel(texel + ivec2(1, -1)));

    // Which way the edge runs: along x when the brightness changes most from row to row.
    float acrossRows = abs(north + south - 2.0 * middle) * 2.0 + abs(northEast + southEast - 2.0 * east) +
                       abs(northWest + southWest - 2.0 * west);
    float acrossColumns = abs(east + west - 2.0 * middle) * 2.0 + abs(northEast + northWest - 2.0 * north) +
                          abs(southEast + southWest - 2.0 * south);
    bool runsAlongX = acrossRows >= acrossColumns;

    float before = runsAlongX ? south : west;
    float after = runsAlongX ? north : east;
    bool steeperAfter = abs(after - middle) >= abs(before - middle);
    float far = steeperAfter ? after : before;
    float step = abs(far - middle);
    vec2 across = runsAlongX ? vec2(0.0, uTexel.y) : vec2(uTexel.x, 0.0);
    across *= steeperAfter ? 1.0 : -1.0;
    vec2 along = runsAlongX ? vec2(uTexel.x, 0.0) : vec2(0.0, uTexel.y);

    // Follow the line between this pixel and the far one both ways, until its brightness leaves their mean.
    float mean = (middle + far) * 0.5;
    vec2 onEdge = place + across * 0.5;
    vec2 back = onEdge - along * kStrides[0];
    vec2 ahead = onEdge + along * kStrides[0];
    float backKey = KeyAt(back) - mean;
    float aheadKey = KeyAt(ahead) - mean;
    float enough = step * kEndShare;
    bool backDone = abs(backKey) >= enough;
    bool aheadDone = abs(aheadKey) >= enough;
    for (int i = 1; i < kSearchSteps && !(backDone && aheadDone); ++i) {
        if (!backDone) {
            back -= along * kStrides[i];
            backKey = KeyAt(back) - mean;
            backDone = abs(backKey) >= enough;
        }
        if (!aheadDone) {
            ahead += along * kStrides[i];
            aheadKey = KeyAt(ahead) - mean;
            aheadDone = abs(aheadKey) >= enough;
        }
    }

    float axis = runsAlongX ? place.x : place.y;
    float toBack = axis - (runsAlongX ? back.x : back.y);
    float toAhead = (runsAlongX ? ahead.x : ahead.y) - axis;
    bool backNearer = toBack < toAhead;
    float nearEnd = backNearer ? backKey : aheadKey;
    // Only the end where the edge turns toward this pixel's side moves it.
    bool turnsHere = (middle - mean < 0.0) != (nearEnd < 0.0);
    float share = turnsHere ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;

    float neighbourhood = (2.0 * (north + south + east + west) + northEast + northWest + southEast + southWest) / 12.0;
    float standing = clamp(abs(neighbourhood - middle) / range, 0.0, 1.0);
    standing = smoothstep(0.0, 1.0, standing);
    share = max(share, standing * standing * kFineDetail);

    oColor = At(place + across * share);
#endif
}
