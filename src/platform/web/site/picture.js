// The game's 640x400 picture on the page's canvas: as large as the page holds with the aspect kept,
// drawn sharp (each pixel repeated up to the whole multiple at or above the size, then smoothed down
// to it, so an edge blends over one device pixel at most), or by whole multiples alone.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var shown = canvas.getContext('2d', { alpha: false });
  var source = document.createElement('canvas');  // the picture itself, one pixel a pixel
  source.width = 640;
  source.height = 400;
  var sourceContext = source.getContext('2d', { alpha: false });
  var image = sourceContext.createImageData(640, 400);
  var pixels = new Uint32Array(image.data.buffer);
  var frame = shown.createImageData(canvas.width, canvas.height);  // the canvas's pixels
  var across = null, down = null;  // the taps of each axis

  var picture = { wholeMultiples: false, source: source };

  // The picture's size in device pixels for a room of this many: as the window program places it.
  function place(width, height) {
    var scale = Math.min(Math.floor(width / 640), Math.floor(height / 400));
    if (picture.wholeMultiples && scale >= 1) return { width: 640 * scale, height: 400 * scale };
    if (width * 400 <= height * 640) return { width: width, height: Math.max(1, Math.round(width * 400 / 640)) };
    return { width: Math.max(1, Math.round(height * 640 / 400)), height: height };
  }

  // The room the page leaves the canvas, in CSS pixels: the page's own lines take theirs beside it
  // (a short screen held sideways) or under it.
  function room() {
    var main = canvas.parentElement;
    var across = getComputedStyle(main).flexDirection === 'row';
    var width = main.clientWidth, height = main.clientHeight;
    Array.prototype.forEach.call(main.children, function (child) {
      var style = getComputedStyle(child);
      if (child === canvas || style.display === 'none' || style.position === 'absolute' ||
          style.position === 'fixed') return;
      var box = child.getBoundingClientRect();
      if (across) width -= box.width + parseFloat(style.marginLeft) + parseFloat(style.marginRight);
      else height -= box.height + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    });
    return { width: Math.max(width, 1), height: Math.max(height, 1) };
  }

  // The taps of `placed` device pixels showing `picture` pixels, as the window program has them: the
  // picture pixels each device pixel reads (its sample point in the picture enlarged to the whole
  // multiple at or above the size) and the weight, of 256, of the second.
  function tapsOf(picture, placed) {
    var multiple = Math.max(1, Math.ceil(placed / picture)), enlarged = picture * multiple;
    var taps = { first: new Int32Array(placed), second: new Int32Array(placed), weight: new Int32Array(placed) };
    for (var o = 0; o < placed; ++o) {
      var at = Math.max(0, Math.floor(((2 * o + 1) * enlarged - placed) * 256 / (2 * placed)));
      var low = Math.min(at >> 8, enlarged - 1), high = Math.min(low + 1, enlarged - 1);
      taps.first[o] = Math.floor(low / multiple);
      taps.second[o] = Math.floor(high / multiple);
      taps.weight[o] = taps.first[o] === taps.second[o] ? 0 : at & 255;
    }
    return taps;
  }

  // The device pixels [begin, end) whose taps read a picture pixel of [from, to).
  function reach(taps, from, to) {
    var begin = 0, end;
    while (begin < taps.first.length && taps.second[begin] < from) ++begin;
    for (end = begin; end < taps.first.length && taps.first[end] < to; ++end) {}
    return [begin, end];
  }

  function mix(a, b, weight) { return a + (((b - a) * weight + 128) / 256 | 0); }

  // Draws the device pixels that show the picture's rectangle (x, y, width, height).
  function present(x, y, width, height) {
    var columns = reach(across, x, x + width), rows = reach(down, y, y + height);
    var from = image.data, to = frame.data, stride = canvas.width * 4;
    for (var oy = rows[0]; oy < rows[1]; ++oy) {
      var upper = down.first[oy] * 2560, lower = down.second[oy] * 2560, wy = down.weight[oy];
      for (var ox = columns[0], out = oy * stride + ox * 4; ox < columns[1]; ++ox, out += 4) {
        var left = across.first[ox] * 4, right = across.second[ox] * 4, wx = across.weight[ox];
        for (var c = 0; c < 3; ++c) {
          var top = mix(from[upper + left + c], from[upper + right + c], wx);
          to[out + c] = wy ? mix(top, mix(from[lower + left + c], from[lower + right + c], wx), wy) : top;
        }
        to[out + 3] = 255;
      }
    }
    shown.putImageData(frame, 0, 0, columns[0], rows[0], columns[1] - columns[0], rows[1] - rows[0]);
  }

  var littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
  picture.draw = function (heap, start, x, y, width, height) {
    for (var row = y; row < y + height; ++row) {
      for (var column = x; column < x + width; ++column) {
        var rgb = heap[start + row * 640 + column];
        pixels[row * 640 + column] = littleEndian
          ? 0xFF000000 | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF)
          : (rgb << 8 | 0xFF) >>> 0;
      }
    }
    sourceContext.putImageData(image, 0, 0, x, y, width, height);  // kept for the tests
    if (across) present(x, y, width, height);
  };

  // Sizes the canvas for the page as it is now (at a resize, and when a line of the page comes or goes).
  picture.fit = function () {
    var ratio = window.devicePixelRatio || 1;
    var space = room();
    var size = place(Math.max(1, Math.floor(space.width * ratio)), Math.max(1, Math.floor(space.height * ratio)));
    canvas.style.width = size.width / ratio + 'px';
    canvas.style.height = size.height / ratio + 'px';
    if (canvas.width === size.width && canvas.height === size.height) return;
    canvas.width = size.width;
    canvas.height = size.height;
    frame = shown.createImageData(size.width, size.height);
    across = tapsOf(640, size.width);
    down = tapsOf(400, size.height);
    present(0, 0, 640, 400);
  };

  picture.setWholeMultiples = function (whole) {
    picture.wholeMultiples = whole;
    picture.fit();
  };

  window.addEventListener('resize', picture.fit);
  window.vorPicture = picture;
})();
