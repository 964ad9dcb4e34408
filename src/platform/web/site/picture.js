// The page's canvas for the game's 640x400 picture: sized as large as the page holds with the aspect
// kept, or by whole multiples alone. The game draws the picture into it sharp, as the window program
// draws (each pixel repeated up to the whole multiple at or above the size, then smoothed down to it,
// so an edge blends over one device pixel at most), and hands the canvas's pixels over to present.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var shown = canvas.getContext('2d', { alpha: false });
  var source = document.createElement('canvas');  // the picture itself, one pixel a pixel, for the tests
  source.width = 640;
  source.height = 400;
  var sourceContext = source.getContext('2d', { alpha: false });
  var image = sourceContext.createImageData(640, 400);
  var pixels = new Uint32Array(image.data.buffer);
  // resized: set by the game, which draws the canvas anew at its new size (web_display_seam.cpp).
  var picture = { wholeMultiples: false, source: source, canvas: canvas, resized: function () {} };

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

  // The game's canvas pixels (RGBA bytes) of columns [x, x + width) in `rows` whole canvas rows from
  // row y, held in `heap` from `start`: the picture scaled sharp as the window program scales it.
  picture.present = function (heap, start, y, rows, x, width) {
    var band = new ImageData(new Uint8ClampedArray(heap.buffer, start, canvas.width * rows * 4), canvas.width, rows);
    shown.putImageData(band, 0, y, x, 0, width, rows);
  };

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
    picture.resized();
  };

  picture.setWholeMultiples = function (whole) {
    picture.wholeMultiples = whole;
    picture.fit();
  };

  window.addEventListener('resize', picture.fit);
  window.vorPicture = picture;
})();
